// WheelPinch: turns mouse-wheel steps into the two-finger pinch a phone
// would report, so that the wheel zooms through the same code as a pinch and
// stays within the same limits.
//
// The first step starts a gesture: two touches about the pointer, the second
// one kBegan at kStartSpread pixels apart. Each frame after that both touches
// are kMoved, kSpreadPerStep pixels further apart for every step away from the
// player (closer for steps towards). The gesture ends (both kEnded) once
// kIdleFrames frames pass without a step; the frame after that has no touches.
#pragma once

#include <vector>

#include "platform/input.h"

namespace ts {

class WheelPinch {
 public:
  static constexpr float kStartSpread = 400.0f;
  static constexpr float kSpreadPerStep = 40.0f;
  static constexpr float kMinSpread = 20.0f;
  static constexpr int kIdleFrames = 15;

  // The touches for this frame, given this frame's wheel steps and pointer.
  std::vector<Touch> Advance(float scrollSteps, Vec2 pointer);
  bool active() const { return state_ != State::kIdle; }

 private:
  enum class State { kIdle, kStarted, kMoving };

  std::vector<Touch> Touches(TouchPhase phase0, TouchPhase phase1) const;

  State state_ = State::kIdle;
  Vec2 centre_{0.0f};
  float spread_ = kStartSpread;
  int idleFrames_ = 0;
  float pendingSteps_ = 0.0f;
};

}  // namespace ts
