// Colliders: the shapes that physics ray casts hit, in their object's space, so
// that the object's position, rotation and scale (its parents' too) apply.
//
// A collider takes part in ray casts while it is active and enabled: it joins
// its engine's ColliderSet in OnEnable and leaves it in OnDisable (a shape that
// overrides them calls these too). A new shape derives from Collider and
// implements Intersect; Raycast does the rest (direction, distance limit, hit record).
#pragma once

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ray.h"
#include "platform/ref.h"

namespace ts {

struct RaycastHit;  // physics.h

class Collider : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Whether `ray` hits this collider within `maxDistance` (inclusive); on a hit
  // fills `hit` (this collider, its transform, the point and the distance),
  // otherwise leaves it alone. Works whether or not the collider is enabled;
  // Physics::Raycast is what skips disabled ones. The ray's direction need not
  // be unit length; a zero direction hits nothing.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;

 private:
  // The distance along `ray` (unit direction) at which it enters the shape,
  // 0 when its origin is inside; false when it misses.
  virtual bool Intersect(const Ray& ray, float& distance) const = 0;
};

// The engine's colliders that are active and enabled, in the order they were
// enabled: engine.Context<ColliderSet>().
struct ColliderSet {
  std::vector<Ref<Collider>> colliders;
};

// A box around `center`, `size` long on each local axis.
class BoxCollider final : public Collider {
 public:
  static constexpr std::string_view kTypeName = "BoxCollider";

  Vec3 center{0.0f};
  Vec3 size{1.0f};

  static void Reflect(TypeBuilder<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
  }

 private:
  bool Intersect(const Ray& ray, float& distance) const override;
};

// A sphere around `center`. Its world radius is `radius` times the largest
// absolute component of the object's lossy scale, so it stays round.
class SphereCollider final : public Collider {
 public:
  static constexpr std::string_view kTypeName = "SphereCollider";

  Vec3 center{0.0f};
  float radius = 0.5f;

  static void Reflect(TypeBuilder<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
  }

 private:
  bool Intersect(const Ray& ray, float& distance) const override;
};

}  // namespace ts
