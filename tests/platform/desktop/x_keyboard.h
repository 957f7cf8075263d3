// The keyboard as the X server sees it, typed on through its test extension,
// so that keys and characters reach the game by the window's own event path.
// Kept apart so that X11's macros stay out of the tests.
#pragma once

#include <string_view>

#include "x_test_display.h"

namespace ts::testing {

class XKeyboard {
 public:
  // Connects to $DISPLAY; throws std::runtime_error when there is none.
  XKeyboard();
  XKeyboard(const XKeyboard&) = delete;
  XKeyboard& operator=(const XKeyboard&) = delete;

  // Presses and lets go of each key the characters need (letters, digits
  // and the space: what a plain keyboard types without Shift).
  void Type(std::string_view text);
  void PressBackspace();
  void PressEnter();

 private:
  void Stroke(unsigned long keysym);

  XTestDisplay display_;
};

}  // namespace ts::testing
