/*
 * Caret moves, insertion and erasure on UTF-8 bytes, where a character's edge is found by stepping
 * over continuation bytes. InsertTyped passes what was typed through CleanFieldText, so filter and
 * cap apply before anything enters the text, and EraseBefore asks CaretLeft where the character
 * begins. A caret past the end is taken as the end.
 */
#include "platform/ui/text_editing.h"

#include <algorithm>
#include <vector>

#include "platform/ui/utf8.h"

namespace ts {
namespace {

// Bytes of the form 10xxxxxx, which follow a lead byte: in E4 B8 AD (中) the last two.
bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool FieldMayHold(char32_t point) {
  if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) return false;  // control characters
  if (point == 0x2028 || point == 0x2029) return false;                // line and paragraph breaks
  return point != kReplacementCharacter;                               // broken bytes
}

std::size_t Cap(std::size_t maxCharacters) {
  return maxCharacters == 0 ? kMostFieldCharacters : std::min(maxCharacters, kMostFieldCharacters);
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuation(byte); }));
}

std::string CleanFieldText(std::string_view typed, std::size_t maxCharacters) {
  std::vector<char32_t> points;
  DecodeUtf8(typed, points);
  std::string clean;
  std::size_t kept = 0;
  const std::size_t cap = Cap(maxCharacters);
  for (const char32_t point : points) {
    if (kept == cap) break;
    // A dropped point uses up no room: "a", tab, "b" capped at 2 gives "ab".
    if (!FieldMayHold(point)) continue;
    AppendUtf8(point, clean);
    ++kept;
  }
  return clean;
}

std::size_t InsertTyped(std::string& text, std::size_t caret, std::string_view typed,
                        std::size_t maxCharacters) {
  caret = std::min(caret, text.size());
  const std::size_t held = CharacterCount(text);
  const std::size_t cap = Cap(maxCharacters);
  // A full field must return here: a remaining room of 0 would mean "no cap of its own" to
  // CleanFieldText, and a smaller one would wrap around.
  if (held >= cap) return caret;
  const std::string clean = CleanFieldText(typed, cap - held);
  text.insert(caret, clean);
  return caret + clean.size();
}

std::size_t EraseBefore(std::string& text, std::size_t caret) {
  const std::size_t from = CaretLeft(text, caret);
  text.erase(from, std::min(caret, text.size()) - from);
  return from;
}

std::size_t CaretLeft(std::string_view text, std::size_t caret) {
  std::size_t at = std::min(caret, text.size());
  if (at == 0) return 0;
  do {
    --at;
  } while (at > 0 && IsContinuation(text[at]));
  return at;
}

std::size_t CaretRight(std::string_view text, std::size_t caret) {
  std::size_t at = std::min(caret, text.size());
  if (at == text.size()) return at;
  do {
    ++at;
  } while (at < text.size() && IsContinuation(text[at]));
  return at;
}

}  // namespace ts
