// Editing one line of UTF-8 text at a caret, as a text field does with what a
// keyboard gives it. The caret is a byte offset that always stands between
// two characters, so no edit ever splits one (a Chinese character is three
// bytes).
//
// Typed text is outside input: control characters (a pasted line break, a
// tab) and bytes that are no UTF-8 are dropped, and a field holds at most so
// many characters: what would go past the cap is left out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ts {

// The most characters any field holds, whatever its own cap says.
inline constexpr std::size_t kMostFieldCharacters = 1000;

// Characters (code points) in well-formed UTF-8.
std::size_t CharacterCount(std::string_view text);
// `typed` without what a field may not hold, cut to `maxCharacters` (0: to
// kMostFieldCharacters).
std::string CleanFieldText(std::string_view typed, std::size_t maxCharacters);

// Inserts `typed`, cleaned, at `caret` as far as the cap leaves room; returns
// the caret after it.
std::size_t InsertTyped(std::string& text, std::size_t caret, std::string_view typed,
                        std::size_t maxCharacters);
// Removes the whole character before `caret`; returns the caret after it.
std::size_t EraseBefore(std::string& text, std::size_t caret);
// The caret one character to the left or right (it stays at either end).
std::size_t CaretLeft(std::string_view text, std::size_t caret);
std::size_t CaretRight(std::string_view text, std::size_t caret);

}  // namespace ts
