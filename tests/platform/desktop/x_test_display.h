// A connection to the X display ($DISPLAY) whose test extension (XTest) lets
// the window tests send real input, as the keyboard and the pointer do.
#pragma once

#include <string_view>

namespace ts::testing {

class XTestDisplay {
 public:
  // Throws std::runtime_error naming `purpose` when there is no display, and
  // when the display has no test extension.
  explicit XTestDisplay(std::string_view purpose);
  ~XTestDisplay();
  XTestDisplay(const XTestDisplay&) = delete;
  XTestDisplay& operator=(const XTestDisplay&) = delete;

  // The Xlib Display*, kept as void* so that this header needs no X headers.
  void* get() const { return display_; }

 private:
  void* display_;
};

}  // namespace ts::testing
