// CameraScaler: multiplies its camera's projection by a fixed scale every
// frame, to stretch or mirror the picture; while a mirrored camera renders,
// back-face culling is inverted so front faces stay visible.
#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ts {

class CameraScaler final : public Component {
 public:
  static constexpr std::string_view kTypeName = "CameraScaler";

  Vec3 scale{1.0f};
  Ref<Camera> targetCam;

  void Start() override;
  void OnPreCull() override;
  void OnPreRender() override;
  void OnPostRender() override;

  static void Reflect(TypeBuilder<CameraScaler>& type) { type.Field("scale", &CameraScaler::scale); }
};

}  // namespace ts
