/*
 * Owns one X connection from construction to destruction, and refuses to exist without the XTest
 * extension.
 */
#include "x_test_display.h"

#include <stdexcept>
#include <string>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace ts::testing {

XTestDisplay::XTestDisplay(std::string_view purpose) : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("no X display to " + std::string(purpose));
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(static_cast<Display*>(display_), &event, &error, &major, &minor)) {
    // The destructor does not run for an object whose constructor throws, so the connection has to
    // be closed here.
    XCloseDisplay(static_cast<Display*>(display_));
    throw std::runtime_error("the X display has no test extension");
  }
}

XTestDisplay::~XTestDisplay() {
  XCloseDisplay(static_cast<Display*>(display_));
}

}  // namespace ts::testing
