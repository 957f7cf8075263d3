// Browser touch and mouse events, which come at any moment, become the
// once-a-frame touches and primary pointer that the game's gestures read.
#include "platform/touch_tracker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ts {
namespace {

struct Seen {
  int fingerId;
  TouchPhase phase;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> Phases(const InputFrame& frame) {
  std::vector<Seen> seen;
  for (const Touch& touch : frame.touches) seen.push_back({touch.fingerId, touch.phase});
  return seen;
}

InputFrame NextFrame(TouchTracker& tracker) {
  InputFrame frame;
  tracker.WriteFrame(frame);
  return frame;
}

using P = TouchPhase;

TEST(TouchTracker, AFingerBeginsMovesRestsAndEndsOneFrameEach) {
  TouchTracker tracker;
  tracker.TouchBegan(7, Vec2(10, 20));
  tracker.TouchMoved(7, Vec2(12, 20));  // before any frame saw it: still its beginning
  InputFrame frame = NextFrame(tracker);
  EXPECT_EQ(Phases(frame), (std::vector<Seen>{{0, P::kBegan}}));
  EXPECT_EQ(frame.touches[0].position, Vec2(12, 20));
  EXPECT_TRUE(frame.primaryHeld);
  EXPECT_EQ(frame.pointerPosition, Vec2(12, 20));

  tracker.TouchMoved(7, Vec2(30, 20));
  EXPECT_EQ(Phases(NextFrame(tracker)), (std::vector<Seen>{{0, P::kMoved}}));
  EXPECT_EQ(Phases(NextFrame(tracker)), (std::vector<Seen>{{0, P::kStationary}}));

  tracker.TouchEnded(7, Vec2(31, 21));
  frame = NextFrame(tracker);
  EXPECT_EQ(Phases(frame), (std::vector<Seen>{{0, P::kEnded}}));
  EXPECT_FALSE(frame.primaryHeld);
  EXPECT_EQ(frame.pointerPosition, Vec2(31, 21));
  EXPECT_TRUE(NextFrame(tracker).touches.empty());
}

TEST(TouchTracker, AQuickTapBetweenTwoFramesIsStillPressedThenReleased) {
  TouchTracker tracker;
  tracker.TouchBegan(1, Vec2(5, 5));
  tracker.TouchEnded(1, Vec2(5, 5));
  InputFrame frame = NextFrame(tracker);
  EXPECT_EQ(Phases(frame), (std::vector<Seen>{{0, P::kBegan}}));
  EXPECT_TRUE(frame.primaryHeld);
  frame = NextFrame(tracker);
  EXPECT_EQ(Phases(frame), (std::vector<Seen>{{0, P::kEnded}}));
  EXPECT_FALSE(frame.primaryHeld);
  EXPECT_EQ(tracker.fingersDown(), 0);
}

TEST(TouchTracker, TwoFingersKeepTheirOrderAndPhoneStyleIds) {
  TouchTracker tracker;
  tracker.TouchBegan(100, Vec2(0, 0));
  NextFrame(tracker);
  tracker.TouchBegan(55, Vec2(50, 0));  // the browser's ids mean nothing to the game
  EXPECT_EQ(Phases(NextFrame(tracker)), (std::vector<Seen>{{0, P::kStationary}, {1, P::kBegan}}));
  tracker.TouchMoved(100, Vec2(-10, 0));
  tracker.TouchMoved(55, Vec2(60, 0));
  EXPECT_EQ(Phases(NextFrame(tracker)), (std::vector<Seen>{{0, P::kMoved}, {1, P::kMoved}}));

  // The first finger lifts; the second keeps its id, and the next finger
  // down takes the id that came free.
  tracker.TouchEnded(100, Vec2(-10, 0));
  NextFrame(tracker);
  tracker.TouchBegan(9, Vec2(20, 20));
  const InputFrame frame = NextFrame(tracker);
  EXPECT_EQ(Phases(frame), (std::vector<Seen>{{1, P::kStationary}, {0, P::kBegan}}));
  EXPECT_EQ(frame.pointerPosition, Vec2(60, 0)) << "the oldest finger is the pointer";
}

TEST(TouchTracker, ACanceledTouchEndsAsCanceledAndUnknownIdsAreIgnored) {
  TouchTracker tracker;
  tracker.TouchMoved(3, Vec2(1, 1));
  tracker.TouchEnded(3, Vec2(1, 1));
  EXPECT_TRUE(NextFrame(tracker).touches.empty());
  tracker.TouchBegan(3, Vec2(1, 1));
  NextFrame(tracker);
  tracker.TouchCanceled(3);
  EXPECT_EQ(Phases(NextFrame(tracker)), (std::vector<Seen>{{0, P::kCanceled}}));
}

TEST(TouchTracker, TheMouseIsThePointerWhileNoFingerIsDown) {
  TouchTracker tracker;
  tracker.MouseMoved(Vec2(40, 40));
  InputFrame frame = NextFrame(tracker);
  EXPECT_FALSE(frame.primaryHeld);
  EXPECT_EQ(frame.pointerPosition, Vec2(40, 40));

  // A click inside one frame still shows the button held for that frame.
  tracker.MouseDown(Vec2(41, 40));
  tracker.MouseUp(Vec2(41, 40));
  frame = NextFrame(tracker);
  EXPECT_TRUE(frame.primaryHeld);
  EXPECT_FALSE(NextFrame(tracker).primaryHeld);

  tracker.MouseDown(Vec2(41, 40));
  tracker.TouchBegan(1, Vec2(200, 200));
  frame = NextFrame(tracker);
  EXPECT_EQ(frame.pointerPosition, Vec2(200, 200)) << "a finger wins over the mouse";
}

}  // namespace
}  // namespace ts
