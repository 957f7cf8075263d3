/*
 * Grows one covered band up from the bottom edge and another down from the top, then returns the
 * rows left between them.
 */
#include "platform/ui/covered_rows.h"

#include <algorithm>
#include <cmath>

namespace ts {
namespace {

bool CoversWholeWidth(const UiQuad& quad, float width) {
  return quad.kind == UiQuadKind::kSolid && quad.color.a >= 1.0f && quad.rect.min.x <= 0.0f &&
         quad.rect.max.x >= width;
}

}  // namespace

PixelRows RowsLeftShown(const std::vector<UiQuad>& quads, ScreenSize pixels) {
  const auto width = static_cast<float>(pixels.width);
  const auto height = static_cast<float>(pixels.height);
  // The bands grow from each edge while a covering quad reaches them.
  float bottom = 0.0f;
  float top = height;
  // Quads may come in any order, so passes repeat until neither band grows: with rows 20 to 40
  // listed before 0 to 20, the first pass reaches 20 and the second 40.
  for (bool grew = true; grew && bottom < top;) {
    grew = false;
    for (const UiQuad& quad : quads) {
      if (!CoversWholeWidth(quad, width)) continue;
      const Rect& r = quad.rect;
      if (r.min.y <= bottom && r.max.y > bottom) {
        bottom = r.max.y;
        grew = true;
      }
      if (r.max.y >= top && r.min.y < top) {
        top = r.min.y;
        grew = true;
      }
    }
  }
  // Whole rows only where they are wholly covered.
  const int first = std::clamp(static_cast<int>(std::floor(bottom)), 0, pixels.height);
  // Clamping to `first` keeps the count from going negative when the bands cross.
  const int last = std::clamp(static_cast<int>(std::ceil(top)), first, pixels.height);
  if (last == first) return {0, 0};
  return {first, last - first};
}

}  // namespace ts
