/*
 * Finds where a target falls on the screen by carrying the eight corners of its collider box into
 * the world, projecting each through the camera and keeping the rectangle around them.
 * TargetOnScreen only adds the test for an active object and leaves the rest to
 * TargetPlaceOnScreen. TargetMiddle uses the same box but needs no camera.
 */
#include "level/target_on_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/game_object.h"

namespace ts {
namespace {

struct LocalBox {
  Vec3 centre{0.0f};
  Vec3 half{0.0f};
};

// The box the target's collider fills, in the target's space: the shape the
// player taps.
LocalBox ColliderBox(const GameObject& target) {
  if (const auto* box = target.GetComponent<BoxCollider>()) return {box->center, box->size * 0.5f};
  if (const auto* sphere = target.GetComponent<SphereCollider>()) {
    return {sphere->center, Vec3(sphere->radius)};
  }
  // With neither collider both vectors are zero, so all eight corners land on the object's
  // position and the rectangle has no size.
  return {};
}

// The world corners of that box.
std::vector<Vec3> ColliderCorners(const GameObject& target) {
  const Transform& transform = target.transform();
  const auto [centre, half] = ColliderBox(target);
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks a side on one axis: i = 5 (binary 101) gives (1, -1, 1).
    const Vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners.push_back(transform.TransformPoint(centre + sign * half));
  }
  return corners;
}

}  // namespace

Vec3 TargetMiddle(const GameObject& target) {
  return target.transform().TransformPoint(ColliderBox(target).centre);
}

std::optional<Rect> TargetOnScreen(const GameObject& target, const Camera& camera,
                                   ScreenSize screen) {
  if (!target.activeInHierarchy()) return std::nullopt;
  return TargetPlaceOnScreen(target, camera, screen);
}

std::optional<Rect> TargetPlaceOnScreen(const GameObject& target, const Camera& camera,
                                        ScreenSize screen) {
  // Starts inside out, so that the first corner sets both min and max.
  Rect region{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec3& corner : ColliderCorners(target)) {
    const Vec3 point = camera.WorldToScreenPoint(corner);
    // A corner behind the camera has no place on the screen worth ringing.
    if (!(point.z > 0.0f)) return std::nullopt;
    region.min = glm::min(region.min, Vec2(point));
    region.max = glm::max(region.max, Vec2(point));
  }
  const Rect shown{Vec2(0.0f),
                   Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height))};
  // Only the middle has to be on the screen, so the rectangle returned may run past its edges.
  const Vec2 middle = region.center();
  if (!std::isfinite(middle.x) || !std::isfinite(middle.y) || !shown.Contains(middle)) {
    return std::nullopt;
  }
  return region;
}

}  // namespace ts
