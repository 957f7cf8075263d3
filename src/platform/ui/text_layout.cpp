/*
 * Sets text in a box by trying smaller and smaller sizes until the lines fit. Layout has Shape
 * turn the text into items once; BreakLines then cuts them into lines for each size tried, and
 * Place turns the last cut into glyph rectangles. Items are measured in the font's base pixels, so
 * a new size changes only the width the lines are broken to. The steps hand their results on
 * through items_ and lines_, so their order matters.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/utf8.h"

namespace ts {
namespace {

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
         (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that close a phrase stay on the line of what they close.
bool NeverStartsALine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"，。、．：；！？）」』】〕〉》〙〗”’…‥ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U"・,.!?:;)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool NeverEndsALine(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【〔〈《〘〖“‘([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace

TextAlignment ParseTextAlignment(std::string_view name) {
  if (name == "left") return TextAlignment::kLeft;
  if (name == "right") return TextAlignment::kRight;
  return TextAlignment::kCenter;
}

void TextLayouter::Shape(std::string_view text) {
  codepoints_.clear();
  DecodeUtf8(text, codepoints_);
  items_.clear();
  for (const char32_t c : codepoints_) {
    Item item;
    // A tab is set as a space, while "\n" stays a control character without a glyph, for
    // BreakLines to find. Characters without a glyph still get an item.
    item.codepoint = c == U'\t' ? U' ' : c;
    const bool control = item.codepoint < 0x20 || (item.codepoint >= 0x7F && item.codepoint < 0xA0);
    if (!control) {
      item.glyph = font_->GlyphIndex(item.codepoint);
      if (item.glyph != 0) item.advance = font_->Glyph(item.glyph).advance;
    }
    items_.push_back(item);
  }
}

// Trailing blanks are left out, so centred and right-aligned lines go by their ink. Kerning is
// taken between neighbours that have glyphs, past items that have none.
float TextLayouter::Width(std::size_t begin, std::size_t end) const {
  while (end > begin && IsBlank(items_[end - 1].codepoint)) --end;
  float width = 0.0f;
  int previous = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const Item& item = items_[i];
    if (item.glyph == 0) continue;
    if (previous != 0) width += font_->Kerning(previous, item.glyph);
    width += item.advance;
    previous = item.glyph;
  }
  return width;
}

bool TextLayouter::BreakLines(float width) {
  lines_.clear();
  bool wholeWords = true;
  std::size_t lineStart = 0;
  std::size_t breakAt = 0;  // where the line may end and the next begin; 0: nowhere yet
  float lineWidth = 0.0f;   // of [lineStart, i), blanks included
  bool hasInk = false;
  int previous = 0;
  // Looks at the item before `i`, so `i` must lie past the line's start. In "ab cd" the break
  // falls before "c", never before the space, so blanks hang at the end of the old line. The blank
  // test comes first: after a space even a closing mark may start a line.
  const auto allowsBreakBefore = [&](std::size_t i) {
    const char32_t before = items_[i - 1].codepoint;
    const char32_t at = items_[i].codepoint;
    if (IsBlank(at)) return false;
    if (IsBlank(before)) return true;
    if (NeverStartsALine(at) || NeverEndsALine(before)) return false;
    return IsCjk(at) || IsCjk(before);
  };
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.codepoint == U'\n') {
      lines_.push_back({lineStart, i});
      lineStart = i + 1;
      breakAt = 0;
      lineWidth = 0.0f;
      hasInk = false;
      previous = 0;
      continue;
    }
    if (i > lineStart && allowsBreakBefore(i)) breakAt = i;
    if (item.glyph == 0) continue;
    float step = item.advance + (previous != 0 ? font_->Kerning(previous, item.glyph) : 0.0f);
    // Twice at most: back to the last break, then, if this word alone is
    // still too wide, between its letters.
    while (!IsBlank(item.codepoint) && hasInk && lineWidth + step > width) {
      std::size_t next = i;
      if (breakAt > lineStart) {
        next = breakAt;
      } else {
        // No break since the line's start: the word is cut before this item, and the false result
        // makes Layout try a smaller size.
        wholeWords = false;
      }
      lines_.push_back({lineStart, next});
      lineStart = next;
      breakAt = 0;
      // What was already passed of the new line, then this item again.
      lineWidth = 0.0f;
      previous = 0;
      hasInk = false;
      // Items between the break and `i` were measured as part of the old line; the new line's
      // width, ink and kerning start from them.
      for (std::size_t j = lineStart; j < i; ++j) {
        const Item& passed = items_[j];
        if (passed.glyph == 0) continue;
        lineWidth +=
            passed.advance + (previous != 0 ? font_->Kerning(previous, passed.glyph) : 0.0f);
        previous = passed.glyph;
        hasInk = hasInk || !IsBlank(passed.codepoint);
      }
      step = item.advance + (previous != 0 ? font_->Kerning(previous, item.glyph) : 0.0f);
    }
    lineWidth += step;
    previous = item.glyph;
    hasInk = hasInk || !IsBlank(item.codepoint);
  }
  // The last line has no "\n" to end it, so it is added here: empty text gives one empty line, and
  // "a\n" gives two.
  lines_.push_back({lineStart, items_.size()});
  return wholeWords;
}

void TextLayouter::Place(float scale, Vec2 box, TextAlignment alignment, TextLayout& out) {
  const float lineHeight = font_->lineHeight() * scale;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  // y grows upwards. A block 40 high in a box of 100 has its top at 70 and its bottom at 30; one
  // that is too high sticks out equally above and below.
  const float top = (box.y + blockHeight) * 0.5f;
  for (std::size_t n = 0; n < lines_.size(); ++n) {
    const LineRange range = lines_[n];
    const float width = Width(range.begin, range.end) * scale;
    float left = 0.0f;
    if (alignment == TextAlignment::kCenter) left = (box.x - width) * 0.5f;
    if (alignment == TextAlignment::kRight) left = box.x - width;
    // Whole pixels for the pen's start and the baseline keep small text sharp.
    left = std::round(left);
    const float baseline =
        std::round(top - font_->ascent() * scale - lineHeight * static_cast<float>(n));
    // The glyph range starts empty and is closed after the loop, so a line with nothing to draw
    // keeps a valid, empty range.
    out.lines.push_back({left, left + width, baseline, out.glyphs.size(), out.glyphs.size()});
    float pen = 0.0f;
    int previous = 0;
    for (std::size_t i = range.begin; i < range.end; ++i) {
      const Item& item = items_[i];
      if (item.glyph == 0) continue;
      if (previous != 0) pen += font_->Kerning(previous, item.glyph);
      previous = item.glyph;
      const GlyphPicture& glyph = font_->Glyph(item.glyph);
      if (glyph.hasPicture && !IsBlank(item.codepoint)) {
        const Vec2 topLeft(left + (pen + glyph.offset.x) * scale,
                           baseline + glyph.offset.y * scale);
        const Vec2 size = glyph.size * scale;
        out.glyphs.push_back(
            {Rect{Vec2(topLeft.x, topLeft.y - size.y), Vec2(topLeft.x + size.x, topLeft.y)},
             glyph.uvTopLeft, glyph.uvBottomRight, glyph.page});
      }
      // Blanks and glyphs without a picture move the pen too.
      pen += item.advance;
    }
    out.lines.back().glyphEnd = out.glyphs.size();
  }
}

void TextLayouter::Layout(std::string_view text, float fontPixels, Vec2 box,
                          TextAlignment alignment, TextLayout& out) {
  out.glyphs.clear();
  out.lines.clear();
  out.fits = true;
  out.fontPixels = 0.0f;
  // Written as a negation so that NaN is caught as well. The result is then empty and still counts
  // as fitting.
  if (!(fontPixels > 0.0f) || !std::isfinite(fontPixels) || !std::isfinite(box.x) ||
      !std::isfinite(box.y)) {
    return;
  }
  Shape(text);
  // A size asked for below the minimum is its own floor: 6 stays 6 and is not raised to 8.
  const float floor = std::min(fontPixels, kMinFontPixels);
  float size = fontPixels;
  while (true) {
    const float scale = size / Font::kBasePixels;
    // The box is brought into base pixels: 200 pixels at scale 0.5 leave room for 400.
    const bool wholeWords = BreakLines(std::max(box.x, 0.0f) / scale);
    const float height = font_->lineHeight() * scale * static_cast<float>(lines_.size());
    const bool fits = wholeWords && height <= box.y + 0.5f;
    // At the floor the lines are taken as they are, and `fits` tells whether they overflow.
    if (fits || size <= floor) {
      out.fits = fits;
      break;
    }
    // Shrink in proportion to the overflow, but at least a little each time.
    const float ratio =
        height > box.y && height > 0.0f ? std::sqrt(std::max(box.y, 0.0f) / height) : 1.0f;
    // Smaller text also needs fewer lines, so height goes roughly with the square of the size,
    // hence the root: 200 high in a box of 100 gives about 0.71. When only a word broke the ratio
    // is 1, and the cap of 0.94 still makes the size go down, so the loop reaches the floor.
    size = std::max(floor, size * std::clamp(ratio, 0.5f, 0.94f));
  }
  out.fontPixels = size;
  Place(size / Font::kBasePixels, box, alignment, out);
}

}  // namespace ts
