// URL-safe base64 (RFC 4648, section 5) without padding: the alphabet of a
// share code, which goes into links and chat messages as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

std::string EncodeBase64Url(std::span<const std::uint8_t> bytes);
// Nothing for a character outside the alphabet, for padding and for a length
// no encoder makes (one character over a multiple of four), and for unused
// low bits that are not zero: a code has exactly one spelling.
std::optional<std::vector<std::uint8_t>> DecodeBase64Url(std::string_view text);

}  // namespace ts
