// RectTransform: where a UI element sits inside its parent element.
//
// Sizes and positions are in canvas units: pixels of the canvas's reference
// screen (1080 x 1920 unless the canvas says otherwise), scaled to the real
// screen by the canvas. The element's rectangle is anchored to the parent's:
//   size   = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot  = parent min + anchor point (between anchorMin and anchorMax at
//            `pivot`) + anchoredPosition
// The object's local scale scales the element around its pivot (a popup at
// scale 0 is invisible and cannot be hit).
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"

namespace ts {

struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // Half-open, so that a rectangle of no size holds nothing.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
};

class RectTransform final : public Component {
 public:
  static constexpr std::string_view kTypeName = "RectTransform";

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};

  // The element's rectangle in screen pixels (origin bottom left).
  Rect screenRect() const;
  // The same in canvas units, before the canvas's scale.
  Rect canvasRect() const;

  static void Reflect(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
  }
};

}  // namespace ts
