#include "pictures/picture_framing.h"

#include <algorithm>
#include <limits>

namespace ts {
namespace {

// The smallest half-height a picture shows, so that a point still has a view.
constexpr float kSmallestHalfHeight = 0.01f;

}  // namespace

std::optional<PictureCamera> FitPictureCamera(std::span<const Vec3> points, Quat rotation,
                                              float fill, float aspect) {
  if (points.empty() || !(fill > 0.0f) || !(aspect > 0.0f)) return std::nullopt;
  rotation = glm::normalize(rotation);
  const Quat toView = glm::conjugate(rotation);

  // The extent in the camera's own axes: x right, y up, z along its view.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(std::numeric_limits<float>::lowest());
  for (const Vec3& point : points) {
    const Vec3 local = toView * point;
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  const Vec3 centre = (low + high) * 0.5f;
  const Vec3 half = (high - low) * 0.5f;

  PictureCamera camera;
  camera.rotation = rotation;
  camera.orthographicSize =
      std::max(std::max(half.y, half.x / std::min(aspect, 1e6f)) / std::min(fill, 1.0f),
               kSmallestHalfHeight);
  // Back off in front of the nearest point by about the picture's size, so
  // that the near plane never grazes the object.
  const float standOff = std::max(camera.orthographicSize, 1.0f);
  camera.position = rotation * Vec3(centre.x, centre.y, low.z - standOff);
  camera.nearClipPlane = standOff * 0.5f;
  camera.farClipPlane = standOff + (high.z - low.z) + standOff * 0.5f;
  return camera;
}

}  // namespace ts
