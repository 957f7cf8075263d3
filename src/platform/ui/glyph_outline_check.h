// GlyphOutlinePoints: whether the glyph renderer (stb_truetype) can read a
// glyph's TrueType outline without leaving the glyf table, and without
// outlines of absurd size.
//
// Asked once per glyph, before its first picture is made. It follows the
// glyph's bytes exactly as the renderer will: the loca range, the header, the
// contour ends, the instructions, the flags with their repeats and the
// coordinates of a simple glyph; the component records of a composite one,
// the glyphs they place, nested no deeper than kMaxComponentDepth, and where
// their transforms move the points. An outline of more than kMaxOutlinePoints
// points in all, or with more than kMaxComponents components, is refused,
// which also ends any loop of composites placing one another.
#pragma once

#include <optional>

#include "platform/ui/font_face_check.h"

namespace ts {

inline constexpr int kMaxOutlinePoints = 4096;
inline constexpr int kMaxComponents = 256;
inline constexpr int kMaxComponentDepth = 8;

// The number of points of the outline the renderer would build (components
// counted each time they are placed; 0 for a blank), or nothing when the
// renderer cannot read it.
std::optional<int> GlyphOutlinePoints(const FontFaceTables& face, int glyph);

}  // namespace ts
