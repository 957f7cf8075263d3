#include "platform/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ts {

const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("no touch " + std::to_string(index) + " (" +
                            std::to_string(touchCount()) + " down)");
  }
  return frame_.touches[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(Key key) const {
  return std::find(frame_.keysPressed.begin(), frame_.keysPressed.end(), key) !=
         frame_.keysPressed.end();
}

void Input::ClaimKeyboard() {
  frame_.keysPressed.clear();
  frame_.typedText.clear();
}

float Input::GetAxis(std::string_view name) const {
  if (name == "Mouse X") return pointerDelta_.x * kPointerAxisScale;
  if (name == "Mouse Y") return pointerDelta_.y * kPointerAxisScale;
  return 0.0f;
}

void Input::BeginFrame(InputFrame frame) {
  const bool wasHeld = frame_.primaryHeld;
  // Movement counts only while the pointer stays down or keeps hovering; a
  // press that lands elsewhere is a jump, not a drag.
  pointerDelta_ =
      frame.primaryHeld && !wasHeld ? Vec2(0.0f) : frame.pointerPosition - frame_.pointerPosition;
  pressedThisFrame_ = frame.primaryHeld && !wasHeld;
  releasedThisFrame_ = !frame.primaryHeld && wasHeld;
  frame_ = std::move(frame);
}

}  // namespace ts
