// LightFrame: the volume the shadow map covers, as the light sees it: the
// light's view and projection round everything drawn.
//
// Worked out anew each frame, it would change whenever anything moves at
// the edge of the scene or the sun turns a little, and the shadow map of the
// casters that stand still (KeptShadowCasters) would be drawn again every
// frame. So the volume is kept, with a margin, while everything drawn still
// fits in it and the light has turned less than kMostTurnDegrees since: the
// shadows then fall from that direction, a fraction of a degree from the
// light's own, which the eye does not tell apart.
//
// No OpenGL here.
#pragma once

#include <vector>

#include "platform/gl/draw_batches.h"
#include "platform/math.h"

namespace ts {

class LightFrame {
 public:
  static constexpr float kMostTurnDegrees = 2.0f;
  static constexpr float kMargin = 1.1f;  // of the items' radius, when made anew

  // This frame's light view-projection for `items` lit along `lightForward`
  // (a unit vector).
  const Mat4& For(const std::vector<DrawItem>& items, Vec3 lightForward);

  int madeCount() const { return made_; }

 private:
  bool Holds(const std::vector<DrawItem>& items, Vec3 lightForward) const;

  Mat4 viewProjection_{1.0f};
  Vec3 forward_{0.0f};
  int made_ = 0;
};

}  // namespace ts
