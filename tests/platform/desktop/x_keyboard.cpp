/*
 * Turns each character into a keysym, looks up the keycode that carries it and fakes a press and
 * release of that key; every public call ends in Stroke.
 */
#include "x_keyboard.h"

#include <stdexcept>
#include <string>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace ts::testing {
namespace {

Display* AsDisplay(const XTestDisplay& display) {
  return static_cast<Display*>(display.get());
}

}  // namespace

XKeyboard::XKeyboard() : display_("type on") {}

void XKeyboard::Stroke(unsigned long keysym) {
  Display* display = AsDisplay(display_);
  const KeyCode code = XKeysymToKeycode(display, static_cast<KeySym>(keysym));
  // Xlib answers 0 when no keycode carries the keysym.
  if (code == 0)
    throw std::runtime_error("the X keyboard has no key for keysym " + std::to_string(keysym));
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  // Flushes both buffered events and waits until the server has processed them; False keeps events
  // already queued on this connection.
  XSync(display, False);
}

void XKeyboard::Type(std::string_view text) {
  for (const char c : text) {
    if (c == ' ') {
      Stroke(XK_space);
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      // Latin-1 keysyms are the characters themselves.
      Stroke(static_cast<unsigned long>(static_cast<unsigned char>(c)));
    } else {
      // Stroke holds no Shift, so capitals are refused too; with "ab!" the a and b are already
      // typed when this throws.
      throw std::runtime_error(std::string("no plain key types '") + c + "'");
    }
  }
}

void XKeyboard::PressBackspace() {
  Stroke(XK_BackSpace);
}

void XKeyboard::PressEnter() {
  Stroke(XK_Return);
}

}  // namespace ts::testing
