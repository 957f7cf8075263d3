// KeptMapRebuild: the kept shadow map drawn anew over a few frames instead
// of in one.
//
// On a level whose sun turns on the timeline, a player scrubbing the time
// turns the light by a degree or more a frame, and the light's view
// (LightFrame) moves on every other frame: drawing every kept caster again
// each time makes those frames the slowest of all. Instead the renderer keeps
// showing the shadows through the view it has while it draws the kept
// casters through the new one into a second map, a share of them each frame
// (a fixed share per caster, by its renderer), and shows the new map once
// all of it is drawn. The shadows follow a turning sun some frames late and
// catch up within a few frames of the sun stopping; nothing is ever shown
// half drawn.
//
// The rebuild holds only while the kept casters stay the same set
// (KeptShadowCasters::generation): when one of them changes the kept map is
// drawn again at once and the rebuild is dropped.
//
// No OpenGL here.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace ts {

class MeshRenderer;

class KeptMapRebuild {
 public:
  // The frames a rebuild takes: each draws about this share of the casters.
  static constexpr int kFrames = 3;

  // Whether the caster of `renderer` is drawn in frame `slice` (0 to
  // kFrames - 1) of a rebuild: every caster in exactly one.
  static bool InSlice(const MeshRenderer* renderer, int slice);

  bool active() const { return active_; }
  // The light view the map being drawn is for, and the kept set it holds.
  const Mat4& target() const { return target_; }
  std::uint64_t generation() const { return generation_; }
  // This frame's share.
  int slice() const { return slice_; }

  void Start(const Mat4& target, std::uint64_t generation);
  // Past this frame's share; true when it was the last and the map is whole
  // (the rebuild is then over).
  bool Advance();
  void Drop() { active_ = false; }

 private:
  bool active_ = false;
  Mat4 target_{1.0f};
  std::uint64_t generation_ = 0;
  int slice_ = 0;
};

}  // namespace ts
