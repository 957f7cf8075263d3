#include "platform/desktop/glfw_clipboard.h"

#include <cstring>

#include <GLFW/glfw3.h>

namespace ts {

void GlfwClipboard::Write(const std::string& text) {
  glfwSetClipboardString(window_, text.c_str());
}

void GlfwClipboard::Read(ReadDone done) {
  if (!done) return;
  // Null when the clipboard is empty or holds no text.
  const char* text = glfwGetClipboardString(window_);
  if (text == nullptr || std::strlen(text) > kLongestText) {
    done(std::nullopt);
    return;
  }
  done(std::string(text));
}

}  // namespace ts
