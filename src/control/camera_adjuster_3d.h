// CameraAdjuster3D: keeps the width of a scene framed for a 9:16 portrait
// screen in view on narrower (taller) screens.
//
// When it awakes it widens its camera's perspective field of view by the
// screen's ratio beyond 16:9 (once; a later assignment of the field of view
// replaces it). The level setup asks it, through KeepWidth, for the view of
// each level on this screen, so that every level, orthographic or perspective,
// shows at least its authored width.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class CameraAdjuster3D final : public Component {
 public:
  static constexpr std::string_view kTypeName = "CameraAdjuster3D";
  static constexpr float kWidestFramedRatio = 16.0f / 9.0f;

  void Awake() override;

  // The view that shows on this screen the width that `view` shows on a 9:16
  // screen: an orthographic half-height, or a vertical field of view in
  // degrees. Screens no narrower than 9:16 keep `view` itself.
  float KeepWidth(float view, bool orthographic) const;
};

}  // namespace ts
