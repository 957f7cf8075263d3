// Physics: ray casts against the colliders of the scene.
//
// A ray cast sees the colliders that are enabled, on active scene objects and
// not destroyed (a collider destroyed this frame is gone at once, not at the
// end of the frame). A ray that starts inside a collider hits it at its origin,
// at distance 0. Of several hits the nearest wins; of hits at the same
// distance, the collider that was enabled first.
#pragma once

#include <limits>

#include "platform/collider.h"
#include "platform/math.h"
#include "platform/ray.h"

namespace ts {

class Engine;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};                // world space
  float distance = 0.0f;           // from the ray's origin, in world units
  Transform* transform = nullptr;  // the collider's object's
};

class Physics {
 public:
  Physics() = delete;

  // The nearest collider that `ray` hits within `maxDistance` (inclusive).
  // Fills `hit` and returns true; returns false and leaves `hit` alone when
  // nothing is hit. The ray's direction need not be unit length; a zero
  // direction hits nothing.
  static bool Raycast(Engine& engine, const Ray& ray, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace ts
