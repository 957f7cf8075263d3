/*
 * Keeps one record per touch, which the event handlers update at once and WriteFrame reads once
 * per frame to choose a phase. A handler only marks a record as lifted; WriteFrame erases it after
 * a frame has reported its end. One browser id may therefore have several records for a while, but
 * at most one that is not lifted.
 */
#include "platform/touch_tracker.h"

#include <algorithm>

namespace ts {

TouchTracker::Finger* TouchTracker::Find(long browserId) {
  for (Finger& finger : fingers_) {
    if (finger.browserId == browserId && !finger.lifted) return &finger;
  }
  return nullptr;
}

// Lifted records still hold their ids until erased, so a new finger can't share one with a finger
// that is ending. With 0 and 2 taken, this gives 1.
int TouchTracker::FreeFingerId() const {
  for (int id = 0;; ++id) {
    const bool taken = std::any_of(fingers_.begin(), fingers_.end(),
                                   [id](const Finger& finger) { return finger.fingerId == id; });
    if (!taken) return id;
  }
}

void TouchTracker::TouchBegan(long browserId, Vec2 position) {
  // A start for a finger already down (a lost end event) restarts it.
  if (Finger* stale = Find(browserId)) stale->lifted = true;
  Finger finger;
  finger.browserId = browserId;
  // Must come before push_back: the new record's default id of 0 would otherwise count as taken.
  finger.fingerId = FreeFingerId();
  finger.position = position;
  finger.reportedPosition = position;
  fingers_.push_back(finger);
}

void TouchTracker::TouchMoved(long browserId, Vec2 position) {
  if (Finger* finger = Find(browserId)) finger->position = position;
}

void TouchTracker::TouchEnded(long browserId, Vec2 position) {
  if (Finger* finger = Find(browserId)) {
    finger->position = position;
    finger->lifted = true;
  }
}

void TouchTracker::TouchCanceled(long browserId) {
  if (Finger* finger = Find(browserId)) {
    finger->lifted = true;
    finger->canceled = true;
  }
}

void TouchTracker::MouseMoved(Vec2 position) {
  mousePosition_ = position;
}

void TouchTracker::MouseDown(Vec2 position) {
  mousePosition_ = position;
  mouseDown_ = true;
  // Remembers the press even if MouseUp comes before the next WriteFrame.
  mousePressedSinceLastFrame_ = true;
}

void TouchTracker::MouseUp(Vec2 position) {
  mousePosition_ = position;
  mouseDown_ = false;
}

int TouchTracker::fingersDown() const {
  return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(),
                                        [](const Finger& finger) { return !finger.lifted; }));
}

void TouchTracker::WriteFrame(InputFrame& frame) {
  frame.touches.clear();
  bool fingerHeld = false;
  for (Finger& finger : fingers_) {
    Touch touch;
    touch.fingerId = finger.fingerId;
    touch.position = finger.position;
    // Tested before `lifted`, so a quick tap reports kBegan in one frame and kEnded in the next.
    if (!finger.reported) {
      touch.phase = TouchPhase::kBegan;
      finger.reported = true;
    } else if (finger.lifted) {
      touch.phase = finger.canceled ? TouchPhase::kCanceled : TouchPhase::kEnded;
    } else {
      touch.phase =
          finger.position != finger.reportedPosition ? TouchPhase::kMoved : TouchPhase::kStationary;
    }
    finger.reportedPosition = finger.position;
    if (touch.phase != TouchPhase::kEnded && touch.phase != TouchPhase::kCanceled) {
      fingerHeld = true;
    }
    frame.touches.push_back(touch);
  }
  // Fingers whose end this frame reported are gone by the next; those that
  // began and lifted before any frame saw them stay one frame more to end.
  std::erase_if(fingers_, [&frame](const Finger& finger) {
    if (!finger.lifted) return false;
    const auto seen =
        std::find_if(frame.touches.begin(), frame.touches.end(),
                     [&finger](const Touch& touch) { return touch.fingerId == finger.fingerId; });
    // Finger ids are unique among the records, so the match finds this finger's own touch.
    return seen != frame.touches.end() && seen->phase != TouchPhase::kBegan;
  });

  if (!frame.touches.empty()) {
    lastPointer_ = frame.touches.front().position;
    // In a frame with only ending touches this is false, and the mouse takes over in the next.
    frame.primaryHeld = fingerHeld;
  } else {
    lastPointer_ = mousePosition_;
    frame.primaryHeld = mouseDown_ || mousePressedSinceLastFrame_;
  }
  frame.pointerPosition = lastPointer_;
  // Cleared even when touches decided this frame, so an old press can't show up later.
  mousePressedSinceLastFrame_ = false;
}

}  // namespace ts
