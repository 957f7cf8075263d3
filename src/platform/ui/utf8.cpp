/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is malformed.
 * Decoding reads the length from the lead byte, gathers continuation bytes and then judges the
 * finished point. Encoding picks the shortest form that holds the point.
 */
#include "platform/ui/utf8.h"

#include <cstddef>
#include <cstdint>

namespace ts {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  const std::size_t size = text.size();
  std::size_t at = 0;
  while (at < size) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++at;
      continue;
    }
    // Length and the smallest code point the length may carry (anything
    // below is an overlong form).
    std::size_t length = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      point = lead & 0x1F;
      smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      point = lead & 0x0F;
      smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      point = lead & 0x07;
      smallest = 0x10000;
    }
    // Bytes used so far, the lead included. Stray continuation bytes and leads from 0xF8 up
    // matched no form above, so length is 0 and one byte is skipped.
    std::size_t taken = 1;
    bool complete = length != 0;
    while (complete && taken < length) {
      if (at + taken >= size || !IsContinuation(static_cast<unsigned char>(text[at + taken]))) {
        complete = false;
        break;
      }
      // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      point = (point << 6) | (static_cast<unsigned char>(text[at + taken]) & 0x3F);
      ++taken;
    }
    // Refuses overlong forms (C0 80 gives 0, below 0x80), surrogates and points past the Unicode
    // range.
    const bool valid =
        complete && point >= smallest && point <= 0x10FFFF && !(point >= 0xD800 && point <= 0xDFFF);
    if (valid) {
      out.push_back(point);
      at += length;
    } else {
      // One replacement for the lead byte and the continuation bytes that
      // followed it, so that the next character starts fresh.
      out.push_back(kReplacementCharacter);
      // A broken-off sequence leaves the offending byte unread: E2 82 41 gives one U+FFFD and then
      // 'A'.
      at += complete ? length : taken;
    }
  }
}

void AppendUtf8(char32_t point, std::string& out) {
  // Replaced before the length is chosen, so U+FFFD takes the three-byte branch.
  if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) point = kReplacementCharacter;
  const auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
  if (point < 0x80) {
    byte(point);
  } else if (point < 0x800) {
    // U+00E9 becomes C3 A9.
    byte(0xC0 | (point >> 6));
    byte(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    byte(0xE0 | (point >> 12));
    byte(0x80 | ((point >> 6) & 0x3F));
    byte(0x80 | (point & 0x3F));
  } else {
    byte(0xF0 | (point >> 18));
    byte(0x80 | ((point >> 12) & 0x3F));
    byte(0x80 | ((point >> 6) & 0x3F));
    byte(0x80 | (point & 0x3F));
  }
}

}  // namespace ts
