// GlfwClipboard: the desktop's clipboard through the window (GLFW asks the
// window system, X11's selection or Wayland's). GLFW answers at once, so a
// read is answered before Read returns.
#pragma once

#include "platform/clipboard.h"

struct GLFWwindow;

namespace ts {

class GlfwClipboard final : public Clipboard {
 public:
  // `window` outlives the clipboard (the backend owns both).
  explicit GlfwClipboard(GLFWwindow* window) : window_(window) {}

  void Write(const std::string& text) override;
  void Read(ReadDone done) override;

 private:
  GLFWwindow* window_;
};

}  // namespace ts
