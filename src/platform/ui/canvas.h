// Canvas: the root of a UI tree, drawn over the 3D scene. Canvas units are
// pixels of a reference screen `referenceHeight` pixels tall; the canvas
// scales them to the real screen's height. Higher sortingOrder draws on top
// and is hit first.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class Canvas final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Canvas";

  float referenceHeight = 1920.0f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;

  static void Reflect(TypeBuilder<Canvas>& type) {
    type.Field("referenceHeight", &Canvas::referenceHeight).Field("sortingOrder", &Canvas::sortingOrder);
  }
};

// The canvas a UI object belongs to: the nearest one above it (or on it).
Canvas* CanvasOf(const GameObject& object);

}  // namespace ts
