// The compression under a share code: raw deflate (no zlib or gzip header)
// with a preset dictionary, and CRC-32. zlib on the desktop; in the browser
// the page's deflate library (share_deflate_web.cpp), since the page has no
// zlib of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

std::vector<std::uint8_t> DeflateRaw(std::string_view text, std::string_view dictionary);

struct Inflated {
  enum class Outcome { kDone, kDamaged, kTooLarge };
  Outcome outcome = Outcome::kDamaged;
  std::string text;  // whole when kDone
};

// Inflates in chunks and stops as soon as the text would pass `limit` bytes,
// so that a small stream that inflates to gigabytes (a zip bomb) costs no more
// than `limit`. A stream that ends early, has bytes after its end or refers
// past the dictionary is damaged.
Inflated InflateRaw(std::span<const std::uint8_t> stream, std::string_view dictionary,
                    std::size_t limit);

std::uint32_t Crc32(std::string_view text);

}  // namespace ts
