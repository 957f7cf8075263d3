// Outline: the highlight drawn around a 3D object, for example around a found
// object or the one a hint points at. Whether it shows is the component's
// enabled flag (SetEnabled); the fields only say how it looks. A desktop
// backend draws it; the headless one does not.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"

namespace ts {

class Outline final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Outline";

  Vec4 color{1.0f, 0.8f, 0.2f, 1.0f};  // RGBA, each 0..1: a warm yellow
  float width = 6.0f;                  // in pixels

  static void Reflect(TypeBuilder<Outline>& type) {
    type.Field("color", &Outline::color).Field("width", &Outline::width);
  }
};

}  // namespace ts
