// Input as the game reads it during a frame: touches, the primary pointer and
// the pointer axes. A backend writes one InputFrame per frame (the desktop from
// the window, the headless backend from a script), so the game reads recorded
// and live input through the same path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ts {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};  // screen pixels, origin at the bottom left
  TouchPhase phase = TouchPhase::kBegan;
};

// The keys the game has shortcuts for, and the editing keys of a text field.
enum class Key { kEscape, kR, kM, kBackspace, kEnter, kLeft, kRight };

// What the backend saw in one frame.
struct InputFrame {
  Vec2 pointerPosition{0.0f};  // screen pixels, origin at the bottom left
  bool primaryHeld = false;    // the primary button (or the first touch) is down
  std::vector<Touch> touches;
  float scroll = 0.0f;           // wheel steps this frame, positive away from the player
  std::vector<Key> keysPressed;  // pressed since the last frame, in order
  // UTF-8 typed since the last frame, as the system gave it. Braced, so that
  // frames written {pointer, held, touches, scroll, keys} need not name it.
  std::string typedText{};
};

class Input {
 public:
  // "Mouse X" and "Mouse Y" report the pointer's movement in pixels since the
  // last frame times this scale.
  static constexpr float kPointerAxisScale = 0.1f;

  int touchCount() const { return static_cast<int>(frame_.touches.size()); }
  // Throws std::out_of_range for an index without a touch.
  const Touch& GetTouch(int index) const;

  // Primary button (button 0); other buttons are never down.
  bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
  bool GetMouseButton(int button) const { return button == 0 && frame_.primaryHeld; }
  bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }
  Vec2 mousePosition() const { return frame_.pointerPosition; }
  float scrollDelta() const { return frame_.scroll; }
  // The key went down since the last frame.
  bool GetKeyDown(Key key) const;
  const std::vector<Key>& keysPressed() const { return frame_.keysPressed; }
  // The text typed since the last frame (UTF-8, unchecked: a text field
  // cleans it).
  const std::string& typedText() const { return frame_.typedText; }
  // A text field has the keyboard: for the rest of the frame no key is down
  // and nothing was typed, so the letters typed into it are no shortcuts.
  void ClaimKeyboard();
  // "Mouse X", "Mouse Y"; any other name reads 0.
  float GetAxis(std::string_view name) const;

 private:
  friend class EngineAccess;

  // Called by the backend once per frame, in the input phase.
  void BeginFrame(InputFrame frame);

  InputFrame frame_;
  Vec2 pointerDelta_{0.0f};
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
};

}  // namespace ts
