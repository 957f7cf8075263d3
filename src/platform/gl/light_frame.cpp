/*
 * Fits an orthographic light view round the unit cubes of the drawn items and reuses it while
 * Holds accepts it. For returns a reference to the stored matrix, so a later call may change what
 * an earlier caller still refers to.
 */
#include "platform/gl/light_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace ts {
namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// Each bit of corner picks the side on one axis: 5 (binary 101) gives x +0.5, y -0.5, z +0.5.
Vec3 Corner(const Mat4& model, int corner) {
  const Vec4 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                   (corner & 4) ? 0.5f : -0.5f, 1.0f);
  return Vec3(model * local);
}

}  // namespace

bool LightFrame::Holds(const std::vector<DrawItem>& items, Vec3 lightForward) const {
  if (made_ == 0) return false;
  // The turn is measured from the direction the view was made for, not from last frame's, so small
  // turns add up.
  if (glm::dot(lightForward, forward_) < std::cos(kMostTurnDegrees * kDegreesToRadians)) {
    return false;
  }
  for (const DrawItem& item : items) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec4 clip = viewProjection_ * Vec4(Corner(item.model, corner), 1.0f);
      if (std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w || std::abs(clip.z) > clip.w) {
        return false;
      }
    }
  }
  return true;
}

const Mat4& LightFrame::For(const std::vector<DrawItem>& items, Vec3 lightForward) {
  if (Holds(items, lightForward)) return viewProjection_;
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(std::numeric_limits<float>::lowest());
  for (const DrawItem& item : items) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 world = Corner(item.model, corner);
      low = glm::min(low, world);
      high = glm::max(high, world);
    }
  }
  if (items.empty()) {
    low = Vec3(-1.0f);
    high = Vec3(1.0f);
  }
  const Vec3 center = (low + high) * 0.5f;
  // The floor of 0.01 keeps the projection from having no width when all corners coincide.
  const float radius = std::max(glm::length(high - low) * 0.5f, 0.01f) * kMargin;
  // A light along Y would be parallel to a Y up vector, and lookAt could not find a sideways axis.
  const Vec3 up =
      std::abs(lightForward.y) > 0.99f ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(0.0f, 1.0f, 0.0f);
  // With the eye two radii back, the sphere lies at depths of 1 to 3 radii, inside the planes at
  // 0.5 and 3.5.
  const Mat4 view = glm::lookAt(center - lightForward * radius * 2.0f, center, up);
  const Mat4 projection =
      glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
  viewProjection_ = projection * view;
  forward_ = lightForward;
  ++made_;
  return viewProjection_;
}

}  // namespace ts
