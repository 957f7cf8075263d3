// The desktop's clipboard through GLFW, on the virtual display: text the game
// writes is what a read gives back, at once, and a second write replaces it.
#include "platform/clipboard.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_backend.h"

namespace ts {
namespace {

std::optional<std::string> ReadBack(Clipboard& clipboard) {
  std::optional<std::string> answer;
  bool answered = false;
  clipboard.Read([&](std::optional<std::string> text) {
    answered = true;
    answer = std::move(text);
  });
  EXPECT_TRUE(answered) << "GLFW answers before Read returns";
  return answer;
}

TEST(DesktopClipboard, GivesBackWhatTheGameWrote) {
  DesktopWindowOptions options;
  options.visible = false;
  DesktopBackend backend(options);
  Clipboard* clipboard = backend.clipboard();
  ASSERT_NE(clipboard, nullptr);
  for (const std::string text : {"AQab-_cd", "https://example.org/?play=AQab", "分享码 AQ"}) {
    clipboard->Write(text);
    EXPECT_EQ(ReadBack(*clipboard), text);
  }
}

}  // namespace
}  // namespace ts
