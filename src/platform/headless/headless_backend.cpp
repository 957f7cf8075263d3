/*
 * Feeds the engine one frame of scripted input per poll, after delivering pending notices and
 * answering clipboard reads, and merely counts cameras and presented frames in place of drawing.
 */
#include "platform/headless/headless_backend.h"

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {

void HeadlessBackend::PollEvents(Engine& engine) {
  notices_.DeliverTo(engine);
  clipboard_.AnswerReads();

  InputFrame frame;
  if (!input_.empty()) {
    frame = std::move(input_.front());
    input_.pop_front();
  } else {
    frame.pointerPosition = last_.pointerPosition;
    frame.primaryHeld = last_.primaryHeld;
    for (Touch touch : last_.touches) {
      if (touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled) continue;
      touch.phase = TouchPhase::kStationary;
      frame.touches.push_back(touch);
    }
  }
  // Copied before the move below gives frame away; the next poll with an empty queue carries on
  // from it.
  last_ = frame;
  frame.typedText += typed_;
  frame.keysPressed.insert(frame.keysPressed.end(), keys_.begin(), keys_.end());
  typed_.clear();
  keys_.clear();
  EngineAccess::BeginInputFrame(engine.input(), std::move(frame));
}

void HeadlessBackend::RenderCamera(Engine&, Camera&) {
  ++camerasRendered_;
}

void HeadlessBackend::Present(Engine&) {
  ++framesPresented_;
}

}  // namespace ts
