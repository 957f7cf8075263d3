#include "platform/web/page_clipboard.h"

#include <utility>

#include <emscripten/emscripten.h>

namespace ts {
namespace {

// clang-format off
EM_JS(void, PageClipboardWrite, (const char* text), {
  if (Module.timeseekClipboard) Module.timeseekClipboard.write(UTF8ToString(text));
});
// Starts a read; the answer ({bytes: UTF-8 or null}) waits in the page until
// taken. A page without the clipboard object answers at once with nothing.
EM_JS(void, PageClipboardAsk, (), {
  if (!Module.timeseekClipboard) {
    Module.timeseekClipboard = {write: function () {}, ask: function () { this.answer = {bytes: null}; }};
  }
  Module.timeseekClipboard.ask();
});
// -1 while the browser has not answered, -2 for an answer without text,
// else the answer's length in UTF-8 bytes (taken with PageClipboardTake).
EM_JS(int, PageClipboardAnswerLength, (), {
  const answer = Module.timeseekClipboard && Module.timeseekClipboard.answer;
  if (!answer) return -1;
  return answer.bytes ? answer.bytes.length : -2;
});
// Copies the answer into `out` when `copy` is set, and drops it either way.
EM_JS(void, PageClipboardTake, (char* out, int copy), {
  const clipboard = Module.timeseekClipboard;
  if (!clipboard || !clipboard.answer) return;
  if (copy && clipboard.answer.bytes) HEAPU8.set(clipboard.answer.bytes, out);
  clipboard.answer = null;
});
// clang-format on

}  // namespace

void PageClipboard::Write(const std::string& text) {
  PageClipboardWrite(text.c_str());
}

void PageClipboard::Read(ReadDone done) {
  if (!done) return;
  // Reads asked together share the browser's one answer.
  if (pending_.empty()) PageClipboardAsk();
  pending_.push_back(std::move(done));
}

void PageClipboard::AnswerReads() {
  if (pending_.empty()) return;
  const int length = PageClipboardAnswerLength();
  if (length == -1) return;
  std::optional<std::string> text;
  if (length >= 0 && static_cast<std::size_t>(length) <= kLongestText) {
    text.emplace(static_cast<std::size_t>(length), '\0');
    PageClipboardTake(text->data(), 1);
  } else {
    PageClipboardTake(nullptr, 0);  // nothing, or more than any code
  }
  std::vector<ReadDone> answering = std::move(pending_);
  pending_.clear();
  for (ReadDone& done : answering) done(text);
}

}  // namespace ts
