// TouchTracker: turns a browser's touch and mouse events, which arrive at any
// moment between frames, into the once-a-frame input the game reads: touches
// with the phases a phone reports, and the primary pointer, which follows the
// first finger as a phone's simulated mouse does (so a one-finger tap is a
// click and a one-finger drag drags the slider or pans).
//
// Phases per frame: kBegan in the first frame a finger shows (even when it
// lifted again before that frame: a quick tap is still seen), kEnded or
// kCanceled in the frame after it lifted, then it is gone; kMoved when it
// moved since the last frame, otherwise kStationary. Touches keep the order
// they began in, and finger ids are the lowest ids free when they began, as
// on a phone (0 for the first finger), whatever ids the browser used.
//
// The mouse counts when no finger is down: a press and release within one
// frame still shows the button held for that frame.
#pragma once

#include <vector>

#include "platform/input.h"

namespace ts {

class TouchTracker {
 public:
  void TouchBegan(long browserId, Vec2 position);
  void TouchMoved(long browserId, Vec2 position);
  void TouchEnded(long browserId, Vec2 position);
  void TouchCanceled(long browserId);

  void MouseMoved(Vec2 position);
  void MouseDown(Vec2 position);
  void MouseUp(Vec2 position);

  // This frame's touches, pointer position and primary button, written into
  // `frame`; the events after this call count for the next frame.
  void WriteFrame(InputFrame& frame);

  int fingersDown() const;

 private:
  struct Finger {
    long browserId = 0;
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 reportedPosition{0.0f};  // where the last frame saw it
    bool reported = false;        // a frame has seen it begin
    bool lifted = false;
    bool canceled = false;
  };

  Finger* Find(long browserId);
  int FreeFingerId() const;

  std::vector<Finger> fingers_;  // in the order they began
  Vec2 mousePosition_{0.0f};
  bool mouseDown_ = false;
  bool mousePressedSinceLastFrame_ = false;
  Vec2 lastPointer_{0.0f};
};

}  // namespace ts
