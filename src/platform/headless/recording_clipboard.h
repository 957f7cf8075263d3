// RecordingClipboard: the headless backend's clipboard. It keeps what was
// written, in order, and holds one text that reads give back (the last
// written, or what a test put there as the player's copy). A read is answered
// in the next frame's input phase, as a page's browser answers, so that tests
// go through the answer that comes later.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace ts {

class RecordingClipboard final : public Clipboard {
 public:
  void Write(const std::string& text) override;
  void Read(ReadDone done) override;

  // What the player copied elsewhere; nothing is a clipboard without text.
  void SetText(std::optional<std::string> text) { text_ = std::move(text); }
  const std::optional<std::string>& text() const { return text_; }
  const std::vector<std::string>& written() const { return written_; }
  // Answers the reads asked so far (the backend's input phase calls it).
  void AnswerReads();

 private:
  std::optional<std::string> text_;
  std::vector<std::string> written_;
  std::vector<ReadDone> pending_;
};

}  // namespace ts
