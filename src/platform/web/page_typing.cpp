#include "platform/web/page_typing.h"

#include <array>

#include <emscripten/emscripten.h>

namespace ts {
namespace {

// Far more than one frame of typing or one paste into a field.
constexpr int kMostTypedBytes = 4096;

// clang-format off
EM_JS(void, ShowPageKeyboard, (int shown), {
  if (Module.timeseekTyping) Module.timeseekTyping.show(shown !== 0);
});
EM_JS(void, TakePageText, (char* out, int size), {
  const text = Module.timeseekTyping ? Module.timeseekTyping.take() : "";
  stringToUTF8(text, out, size);
});
EM_JS(int, ReadPageComposing, (), {
  return Module.timeseekTyping && Module.timeseekTyping.composing() ? 1 : 0;
});
// clang-format on

}  // namespace

void PageShowKeyboard(bool shown) {
  ShowPageKeyboard(shown ? 1 : 0);
}

std::string TakePageTypedText() {
  // stringToUTF8 writes whole characters only, so a cut never splits one.
  std::array<char, kMostTypedBytes> text{};
  TakePageText(text.data(), static_cast<int>(text.size()));
  return std::string(text.data());
}

bool PageIsComposing() {
  return ReadPageComposing() != 0;
}

}  // namespace ts
