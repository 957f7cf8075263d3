// ViewHalfHeight: how much of the scene a view shows. The zoom and the pan
// limits of the player's camera, and the fitting of a level to the screen,
// all go with it rather than with the view value itself, so that orthographic
// and perspective levels zoom and pan alike.
#pragma once

#include <cmath>

#include "platform/math.h"

namespace ts {

// Half the height the view shows at `distance` in front of the camera: the
// orthographic half-height itself (at any distance), or distance × tan(fov / 2)
// for a vertical field of view in degrees.
inline float ViewHalfHeight(float view, bool orthographic, float distance = 1.0f) {
  if (orthographic) return view;
  return distance * std::tan(glm::radians(view) * 0.5f);
}

}  // namespace ts
