/*
 * Derives view and projection matrices from a camera's pose and settings, and uses them to convert
 * between screen pixels and world points. Without an override the matrices are computed anew on
 * each call, so a conversion follows the pose, settings and screen size of that moment. Enabling a
 * camera adds it to the engine and disabling removes it.
 */
#include "platform/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {
namespace {

// Pixels of the screen, at least one each way so that conversions stay finite.
glm::dvec2 ScreenPixels(const Engine& engine) {
  const ScreenSize screen = engine.screenSize();
  return glm::dvec2(std::max(screen.width, 1), std::max(screen.height, 1));
}

}  // namespace

void Camera::OnEnable() {
  EngineAccess::AddCamera(*this);
}

void Camera::OnDisable() {
  EngineAccess::RemoveCamera(*this);
}

float Camera::aspect() const {
  const ScreenSize screen = engine().screenSize();
  if (screen.width <= 0 || screen.height <= 0) return 1.0f;
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

Mat4 Camera::worldToCameraMatrix() const {
  if (worldToCamera_) return *worldToCamera_;
  const Transform& pose = transform();
  Mat4 cameraToWorld = glm::mat4_cast(pose.rotation());
  // Column 3 holds the translation. Leaving the object's scale out keeps this matrix invertible
  // even when the object is scaled to zero.
  cameraToWorld[3] = Vec4(pose.position(), 1.0f);
  // The scene looks along +z, camera space along -z.
  const Mat4 flipZ = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  return flipZ * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  const float a = aspect();
  if (orthographic) {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * a;
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec3 screenPixel) const {
  // Through the inverse of the whole projection, in double precision: with the
  // far plane thousands of times farther than the near one, single precision
  // loses the direction's last digits.
  const glm::dmat4 clipToWorld =
      glm::inverse(glm::dmat4(projectionMatrix()) * glm::dmat4(worldToCameraMatrix()));
  // Maps pixels to -1..1 on both axes: on a screen 800 wide, x = 400 gives 0 and x = 800 gives 1.
  const glm::dvec2 ndc =
      glm::dvec2(screenPixel.x, screenPixel.y) / ScreenPixels(engine()) * 2.0 - glm::dvec2(1.0);
  auto unproject = [&clipToWorld, &ndc](double depth) {
    // The inverse projection leaves a w other than 1 under perspective, so dividing by it is what
    // gives the world point.
    const glm::dvec4 world = clipToWorld * glm::dvec4(ndc, depth, 1.0);
    return glm::dvec3(world) / world.w;
  };
  const glm::dvec3 nearPoint = unproject(-1.0);
  const glm::dvec3 farPoint = unproject(1.0);
  return Ray{Vec3(nearPoint), Vec3(glm::normalize(farPoint - nearPoint))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 cameraPoint = worldToCameraMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = projectionMatrix() * cameraPoint;
  const glm::dvec2 ndc = glm::dvec2(clip.x, clip.y) / static_cast<double>(clip.w);
  const glm::dvec2 pixel = (ndc + glm::dvec2(1.0)) * 0.5 * ScreenPixels(engine());
  // Camera space looks along -z, so a point 5 units ahead has z = -5 and is reported as 5.
  return Vec3(static_cast<float>(pixel.x), static_cast<float>(pixel.y), -cameraPoint.z);
}

Camera* Camera::main(Engine& engine) {
  // A tagged object whose cameras are all disabled does not end the search; the next tagged object
  // is tried.
  for (GameObject* object : engine.FindGameObjectsWithTag("MainCamera")) {
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

}  // namespace ts
