// The mouse as the X server sees it, moved and pressed through its test
// extension, so that input reaches the game by the window's own event path.
// Kept apart so that X11's macros stay out of the tests.
#pragma once

#include "x_test_display.h"

namespace ts::testing {

class XPointer {
 public:
  // Connects to $DISPLAY; throws std::runtime_error when there is none.
  XPointer();
  XPointer(const XPointer&) = delete;
  XPointer& operator=(const XPointer&) = delete;

  // Desktop coordinates, origin top left. Each call waits until the server
  // has taken the event.
  void MoveTo(int x, int y);
  void PressLeft();
  void ReleaseLeft();

 private:
  XTestDisplay display_;
};

}  // namespace ts::testing
