// The wheel as a two-finger pinch: the touches the pinch reader needs, in the
// phases a phone reports them.
#include "platform/wheel_pinch.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

namespace ts {
namespace {

float Spread(const std::vector<Touch>& touches) {
  return glm::distance(touches.at(0).position, touches.at(1).position);
}

TEST(WheelPinch, AStepBeginsMovesAndEndsAPinchAboutThePointer) {
  WheelPinch pinch;
  EXPECT_TRUE(pinch.Advance(0.0f, {100, 100}).empty());

  const auto began = pinch.Advance(1.0f, {300, 500});
  ASSERT_EQ(began.size(), 2u);
  EXPECT_EQ(began[1].phase, TouchPhase::kBegan);
  EXPECT_FLOAT_EQ(Spread(began), WheelPinch::kStartSpread);
  EXPECT_FLOAT_EQ((began[0].position + began[1].position).x / 2.0f, 300.0f);

  // The step shows in the next frame, when the pinch has its start distance.
  const auto moved = pinch.Advance(0.0f, {0, 0});
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0].phase, TouchPhase::kMoved);
  EXPECT_EQ(moved[1].phase, TouchPhase::kMoved);
  EXPECT_FLOAT_EQ(Spread(moved), WheelPinch::kStartSpread + WheelPinch::kSpreadPerStep);

  std::vector<Touch> last;
  for (int i = 0; i < WheelPinch::kIdleFrames; ++i) last = pinch.Advance(0.0f, {0, 0});
  EXPECT_EQ(last.at(0).phase, TouchPhase::kEnded);
  EXPECT_FALSE(pinch.active());
  EXPECT_TRUE(pinch.Advance(0.0f, {0, 0}).empty());
}

TEST(WheelPinch, StepsTowardsThePlayerCloseTheFingersButNeverCrossThem) {
  WheelPinch pinch;
  pinch.Advance(-1.0f, {0, 0});
  EXPECT_LT(Spread(pinch.Advance(0.0f, {0, 0})), WheelPinch::kStartSpread);
  const auto closed = pinch.Advance(-1000.0f, {0, 0});
  EXPECT_FLOAT_EQ(Spread(closed), WheelPinch::kMinSpread);
}

TEST(WheelPinch, StepsKeepTheGestureGoing) {
  WheelPinch pinch;
  pinch.Advance(1.0f, {0, 0});
  for (int i = 0; i < 3 * WheelPinch::kIdleFrames; ++i) {
    const auto touches = pinch.Advance(i % 5 == 0 ? 1.0f : 0.0f, {0, 0});
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::kMoved);
  }
}

}  // namespace
}  // namespace ts
