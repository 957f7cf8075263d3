// PictureFraming: where to put an orthographic camera so that an object fills
// a target picture, seen from a level camera's direction.
//
// The camera keeps the given rotation (it looks along its forward axis, as
// every camera of the game does) and moves so that the points' extent across
// its view is centred and takes up `fill` of the picture's height or width,
// whichever is tighter; the clip planes enclose the points with room to spare.
#pragma once

#include <optional>
#include <span>

#include "platform/math.h"

namespace ts {

struct PictureCamera {
  Vec3 position{0.0f};
  Quat rotation = kIdentityRotation;
  float orthographicSize = 1.0f;  // half the picture's height in world units
  float nearClipPlane = 0.1f;
  float farClipPlane = 10.0f;
};

// `fill` in (0, 1]; `aspect` is the picture's width / height. Nothing for no
// points; a single point (or a flat line seen edge on) still gets a small view.
std::optional<PictureCamera> FitPictureCamera(std::span<const Vec3> points, Quat rotation,
                                              float fill, float aspect = 1.0f);

}  // namespace ts
