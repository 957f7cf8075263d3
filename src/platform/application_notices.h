// ApplicationNotices: the pause and focus changes a backend saw between two
// frames, handed to the engine in the order they came during the next input
// phase (Engine::NotifyApplicationPause / Focus). Every backend keeps one.
#pragma once

#include <vector>

namespace ts {

class Engine;

class ApplicationNotices {
 public:
  void Pause(bool paused) { pending_.push_back({Kind::kPause, paused}); }
  void Focus(bool hasFocus) { pending_.push_back({Kind::kFocus, hasFocus}); }
  // Notices queued while these are delivered wait for the next frame.
  void DeliverTo(Engine& engine);

 private:
  enum class Kind { kPause, kFocus };
  struct Notice {
    Kind kind;
    bool value;
  };
  std::vector<Notice> pending_;
};

}  // namespace ts
