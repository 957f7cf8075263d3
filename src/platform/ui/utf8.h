// UTF-8 text as code points. Text in scenes and save files comes from
// players' hands and other tools, so broken bytes are expected: each one
// that does not start a well-formed sequence reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the code points of `text` to `out`.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);
// Appends the UTF-8 bytes of one code point; a surrogate or a point past
// U+10FFFF appends U+FFFD instead.
void AppendUtf8(char32_t point, std::string& out);

}  // namespace ts
