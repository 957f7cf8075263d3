/*
 * Fakes pointer motion and left-button events, syncing after each one; a press holds the button
 * down until ReleaseLeft.
 */
#include "x_pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace ts::testing {
namespace {

Display* AsDisplay(const XTestDisplay& display) {
  return static_cast<Display*>(display.get());
}

}  // namespace

XPointer::XPointer() : display_("move the pointer on") {}

void XPointer::MoveTo(int x, int y) {
  // Screen -1 means the one the pointer is on now, and x and y are absolute there.
  XTestFakeMotionEvent(AsDisplay(display_), -1, x, y, CurrentTime);
  XSync(AsDisplay(display_), False);
}

void XPointer::PressLeft() {
  XTestFakeButtonEvent(AsDisplay(display_), 1, True, CurrentTime);
  XSync(AsDisplay(display_), False);
}

void XPointer::ReleaseLeft() {
  XTestFakeButtonEvent(AsDisplay(display_), 1, False, CurrentTime);
  XSync(AsDisplay(display_), False);
}

}  // namespace ts::testing
