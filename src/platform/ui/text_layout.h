// Text layout: UTF-8 text set in a box, as positioned glyph pictures.
//
// Lines break at spaces and between CJK characters (never before a closing
// mark such as "，" or after an opening one such as "「"), and wherever the
// text says "\n". A word longer than the box breaks between letters. When
// the lines do not fit the box's height, or a word had to break, the size
// shrinks step by step down to kMinFontPixels. The block of lines is centred
// vertically; each line is aligned left, centred or right. Characters the
// font lacks are left out.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace ts {

inline constexpr float kMinFontPixels = 8.0f;

// "left", "center" or "right"; anything else centres.
TextAlignment ParseTextAlignment(std::string_view name);

struct LaidOutGlyph {
  Rect rect;  // pixels from the box's bottom left corner
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{0.0f};
  int page = 0;
};

struct TextLine {
  float left = 0.0f;  // where the line's ink run starts and ends (trailing blanks left out)
  float right = 0.0f;
  float baseline = 0.0f;
  std::size_t glyphBegin = 0;  // the line's glyphs in TextLayout::glyphs
  std::size_t glyphEnd = 0;
};

struct TextLayout {
  std::vector<LaidOutGlyph> glyphs;
  std::vector<TextLine> lines;
  float fontPixels = 0.0f;  // the size used, after any shrinking
  bool fits = true;         // false when even the smallest size overflows
};

// Keeps its working buffers between calls, so that laying out again does
// not allocate once they have grown.
class TextLayouter {
 public:
  explicit TextLayouter(Font& font) : font_(&font) {}

  // `box` is the box's size in pixels.
  void Layout(std::string_view text, float fontPixels, Vec2 box, TextAlignment alignment,
              TextLayout& out);

 private:
  struct Item {
    char32_t codepoint = 0;
    int glyph = 0;         // 0: nothing to draw
    float advance = 0.0f;  // base pixels
  };
  struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  void Shape(std::string_view text);
  // Breaks the items into lines no wider than `width` base pixels; true when
  // no word had to break.
  bool BreakLines(float width);
  float Width(std::size_t begin, std::size_t end) const;
  void Place(float scale, Vec2 box, TextAlignment alignment, TextLayout& out);

  Font* font_;
  std::vector<char32_t> codepoints_;
  std::vector<Item> items_;
  std::vector<LineRange> lines_;
};

}  // namespace ts
