#include "platform/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/physics.h"

namespace ts {
namespace {

bool IsFinite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Collider::OnEnable() {
  auto& colliders = engine().Context<ColliderSet>().colliders;
  const Ref<Collider> self(this);
  if (std::find(colliders.begin(), colliders.end(), self) == colliders.end()) {
    colliders.push_back(self);
  }
}

void Collider::OnDisable() {
  const Ref<Collider> self(this);
  std::erase_if(engine().Context<ColliderSet>().colliders,
                [&self](const Ref<Collider>& entry) { return entry == self; });
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const float length = glm::length(ray.direction);
  if (!(length > 0.0f) || !std::isfinite(length) || !IsFinite(ray.origin)) return false;
  if (!(maxDistance >= 0.0f)) return false;
  const Ray unit{ray.origin, ray.direction / length};
  float distance = 0.0f;
  if (!Intersect(unit, distance) || !(distance <= maxDistance)) return false;
  hit.collider = const_cast<Collider*>(this);
  hit.transform = &transform();
  hit.distance = distance;
  hit.point = unit.GetPoint(distance);
  return true;
}

bool BoxCollider::Intersect(const Ray& ray, float& distance) const {
  // In the object's space the box is axis-aligned. The map to it is linear, so
  // a ray parameter there is the same distance along the world ray.
  const Mat4 worldToLocal = transform().worldToLocalMatrix();
  const Vec3 origin = Vec3(worldToLocal * Vec4(ray.origin, 1.0f));
  const Vec3 direction = Vec3(worldToLocal * Vec4(ray.direction, 0.0f));
  if (!IsFinite(origin) || !IsFinite(direction)) return false;  // an object scaled to nothing

  const Vec3 halfSize = glm::abs(size) * 0.5f;
  const Vec3 low = center - halfSize;
  const Vec3 high = center + halfSize;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0.0f) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
      continue;
    }
    float near = (low[axis] - origin[axis]) / direction[axis];
    float far = (high[axis] - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  if (exit < 0.0f) return false;  // the box is behind the ray
  distance = std::max(enter, 0.0f);
  return true;
}

bool SphereCollider::Intersect(const Ray& ray, float& distance) const {
  const Vec3 scale = glm::abs(transform().lossyScale());
  const float worldRadius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
  const float radiusSquared = worldRadius * worldRadius;
  const Vec3 toCentre = transform().TransformPoint(center) - ray.origin;
  if (glm::dot(toCentre, toCentre) <= radiusSquared) {  // the origin is inside
    distance = 0.0f;
    return true;
  }
  const float along = glm::dot(toCentre, ray.direction);
  if (along < 0.0f) return false;  // outside and moving away
  // From the point of the ray nearest the centre, not from the quadratic's
  // difference of large squares, which loses the digits of grazing hits.
  const Vec3 closest = toCentre - ray.direction * along;
  const float missSquared = glm::dot(closest, closest);
  if (missSquared > radiusSquared) return false;
  distance = along - std::sqrt(radiusSquared - missSquared);
  return true;
}

}  // namespace ts
