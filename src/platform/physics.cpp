/*
 * Tests a ray against the engine's registered colliders and keeps the nearest hit.
 */
#include "platform/physics.h"

#include "platform/collider.h"
#include "platform/engine.h"

namespace ts {

bool Physics::Raycast(Engine& engine, const Ray& ray, RaycastHit& hit, float maxDistance) {
  ColliderSet* set = engine.FindContext<ColliderSet>();
  if (set == nullptr) return false;
  // Drops references to destroyed colliders, which would throw when dereferenced below.
  std::erase_if(set->colliders, [](const Ref<Collider>& collider) { return collider == nullptr; });
  bool found = false;
  RaycastHit nearest;
  for (const Ref<Collider>& entry : set->colliders) {
    const Collider& collider = *entry;
    if (!collider.isActiveAndEnabled()) continue;
    RaycastHit candidate;
    // The strict comparison keeps the earlier entry when two distances are equal.
    if (collider.Raycast(ray, maxDistance, candidate) &&
        (!found || candidate.distance < nearest.distance)) {
      nearest = candidate;
      found = true;
    }
  }
  if (found) hit = nearest;
  return found;
}

}  // namespace ts
