// PageClipboard: the browser's clipboard, through the page (app/web/page.js,
// Module.timeseekClipboard): navigator.clipboard where the browser allows
// it, a selected text copied by the document where it does not. Reading is
// the browser's promise: the answer is taken in a later frame's input phase
// (AnswerReads, from the web backend's PollEvents).
#pragma once

#include <vector>

#include "platform/clipboard.h"

namespace ts {

class PageClipboard final : public Clipboard {
 public:
  void Write(const std::string& text) override;
  void Read(ReadDone done) override;
  void AnswerReads();

 private:
  std::vector<ReadDone> pending_;
};

}  // namespace ts
