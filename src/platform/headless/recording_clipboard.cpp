#include "platform/headless/recording_clipboard.h"

#include <utility>

namespace ts {

void RecordingClipboard::Write(const std::string& text) {
  written_.push_back(text);
  text_ = text;
}

void RecordingClipboard::Read(ReadDone done) {
  if (done) pending_.push_back(std::move(done));
}

void RecordingClipboard::AnswerReads() {
  // An answer may ask again: that read waits for the next frame.
  std::vector<ReadDone> answering = std::move(pending_);
  pending_.clear();
  for (ReadDone& done : answering) done(text_);
}

}  // namespace ts
