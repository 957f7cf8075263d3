// Camera: renders the scene from its object's pose. The engine renders every
// active camera each frame, in ascending depth, and runs the OnPreCull,
// OnPreRender and OnPostRender hooks of the components on the camera's object
// around it.
//
// Spaces. World space is the scene's (x right, y up, z forward; see math.h).
// Camera space is right-handed, OpenGL style: x right, y up, and the camera
// looks down -z, so a point d units in front of the camera has z = -d. Clip
// space is OpenGL's (depth from -1 at the near plane to +1 at the far plane).
// Screen points are in pixels with the origin at the bottom left of the screen.
//
// Matrices. worldToCameraMatrix follows the object's position and rotation
// (its scale is ignored) and projectionMatrix follows the camera's settings and
// the screen's aspect, until a Set...Matrix call overrides one; Reset...Matrix
// makes it follow again. Conversions between screen and world use the current
// (possibly overridden) matrices.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ray.h"

namespace ts {

class Engine;

class Camera final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Camera";

  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float fieldOfView = 60.0f;      // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  // What the first camera of a frame clears the screen to: a pale sky.
  Vec4 backgroundColor{0.55f, 0.72f, 0.86f, 1.0f};

  void OnEnable() override;
  void OnDisable() override;

  // Screen width / height; 1 while the screen has no area.
  float aspect() const;

  Mat4 worldToCameraMatrix() const;
  void SetWorldToCameraMatrix(Mat4 matrix) { worldToCamera_ = matrix; }
  void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }

  // Perspective: fieldOfView (vertical), aspect, near and far clip planes.
  // Orthographic: a view orthographicSize high and orthographicSize * aspect
  // wide each side of the centre, between the clip planes.
  Mat4 projectionMatrix() const;
  void SetProjectionMatrix(Mat4 matrix) { projection_ = matrix; }
  void ResetProjectionMatrix() { projection_.reset(); }

  // The ray from the near plane through a screen point (pixels; z is ignored).
  // Rays of a perspective camera fan out from its position; those of an
  // orthographic camera are parallel to its forward axis.
  Ray ScreenPointToRay(Vec3 screenPixel) const;
  // x and y: the screen point in pixels; z: the distance in front of the camera
  // along its forward axis (negative behind it). Perspective cameras mirror the
  // x and y of points behind them through the centre; points in the camera's
  // own plane (z = 0) have no finite screen point.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  // The first active and enabled camera (in scene order) on an object tagged
  // "MainCamera", or null.
  static Camera* main(Engine& engine);

  static void Reflect(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor);
  }

 private:
  std::optional<Mat4> worldToCamera_;
  std::optional<Mat4> projection_;
};

}  // namespace ts
