// Camera: renders the scene from its object's pose. The engine renders every
// active camera each frame, in ascending depth, and runs the OnPreCull,
// OnPreRender and OnPostRender hooks of the components on the camera's object
// around it.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class Camera : public Component {
 public:
  static constexpr std::string_view kTypeName = "Camera";

  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float fieldOfView = 60.0f;      // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth);
  }
};

}  // namespace ts
