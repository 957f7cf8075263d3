#include "platform/wheel_pinch.h"

#include <algorithm>

namespace ts {

std::vector<Touch> WheelPinch::Advance(float scrollSteps, Vec2 pointer) {
  switch (state_) {
    case State::kIdle:
      if (scrollSteps == 0.0f) return {};
      state_ = State::kStarted;
      centre_ = pointer;
      spread_ = kStartSpread;
      idleFrames_ = 0;
      // The spread of the first step shows from the next frame on: the pinch
      // measures its start distance in the frame the second finger lands.
      pendingSteps_ = scrollSteps;
      return Touches(TouchPhase::kBegan, TouchPhase::kBegan);
    case State::kStarted:
    case State::kMoving: {
      const float steps = scrollSteps + pendingSteps_;
      pendingSteps_ = 0.0f;
      idleFrames_ = steps == 0.0f ? idleFrames_ + 1 : 0;
      if (idleFrames_ >= kIdleFrames) {
        state_ = State::kIdle;
        return Touches(TouchPhase::kEnded, TouchPhase::kEnded);
      }
      spread_ = std::max(kMinSpread, spread_ + steps * kSpreadPerStep);
      state_ = State::kMoving;
      return Touches(TouchPhase::kMoved, TouchPhase::kMoved);
    }
  }
  return {};
}

std::vector<Touch> WheelPinch::Touches(TouchPhase phase0, TouchPhase phase1) const {
  const Vec2 half(spread_ * 0.5f, 0.0f);
  return {Touch{0, centre_ - half, phase0}, Touch{1, centre_ + half, phase1}};
}

}  // namespace ts
