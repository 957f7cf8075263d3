// Ray: a half-line in world space, as cameras make them from screen points and
// ray casts take them.
#pragma once

#include "platform/math.h"

namespace ts {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  // The point `distance` units along the ray.
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace ts
