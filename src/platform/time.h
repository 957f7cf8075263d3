// Time as the game sees it. The engine advances it once per frame by the delta
// the backend measured (the headless backend: exactly the delta a test steps
// with). Game code never reads a wall clock.
#pragma once

#include <cstdint>

namespace ts {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // Most game time that one frame may feed to the fixed steps, so that a long
  // stall does not turn into a burst of hundreds of fixed steps.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  // Scaled by the time scale; inside FixedUpdate it is the fixed step.
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  float timeScale() const { return timeScale_; }
  // Negative or not-a-number scales are refused (the scale stays as it was).
  void SetTimeScale(float scale) {
    if (scale >= 0.0f) timeScale_ = scale;
  }

  // Game time since start-up: the sum of the scaled deltas.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const { return realtime_; }
  // Number of the frame being run: 1 during the first frame, 0 before it.
  std::uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;

  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double realtime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace ts
