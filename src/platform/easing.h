// Easing curves of the tween service: how a tween's progress through its
// duration maps to how far its value has gone from the start towards the target.
#pragma once

#include <algorithm>

namespace ts {

enum class Ease {
  kLinear,
  kOutQuad,  // the tween service's default
  kInOutQuad,
  kOutCubic,
  kOutBack,  // overshoots the target by about 10 % before it settles
};

// How far the value has gone (0 at the start, 1 at the target) when `progress`
// of the duration has passed; progress is clamped to [0, 1]. Every curve gives
// 0 at 0 and 1 at 1.
constexpr float Eased(Ease ease, float progress) {
  constexpr float kBackOvershoot = 1.70158f;  // the usual one: about 10 % past the target
  const float t = std::clamp(progress, 0.0f, 1.0f);
  const float rest = t - 1.0f;  // from -1 at the start to 0 at the end
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kOutQuad:
      return 1.0f - rest * rest;
    case Ease::kInOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * rest * rest;
    case Ease::kOutCubic:
      return 1.0f + rest * rest * rest;
    case Ease::kOutBack:
      return 1.0f + (kBackOvershoot + 1.0f) * rest * rest * rest + kBackOvershoot * rest * rest;
  }
  return t;
}

}  // namespace ts
