#include "x_pointer.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace ts::testing {
namespace {

Display* AsDisplay(void* display) {
  return static_cast<Display*>(display);
}

}  // namespace

XPointer::XPointer() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("no X display to move the pointer on");
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(AsDisplay(display_), &event, &error, &major, &minor)) {
    XCloseDisplay(AsDisplay(display_));
    throw std::runtime_error("the X display has no test extension");
  }
}

XPointer::~XPointer() {
  XCloseDisplay(AsDisplay(display_));
}

void XPointer::MoveTo(int x, int y) {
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
