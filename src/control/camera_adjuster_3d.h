// CameraAdjuster3D: widens a perspective camera's field of view on screens
// taller than 16:9, so a scene framed for 16:9 keeps its width on tall phones.
// It acts once, when it awakes.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class CameraAdjuster3D final : public Component {
 public:
  static constexpr std::string_view kTypeName = "CameraAdjuster3D";
  static constexpr float kWidestFramedRatio = 16.0f / 9.0f;

  void Awake() override;
};

}  // namespace ts
