/*
 * Plays one answer sound at a time through a shared source, and turns a missing source, clip or
 * file into a warning instead of an exception.
 */
#include "answers/answer_sounds.h"

#include <algorithm>
#include <exception>

#include "platform/engine.h"
#include "platform/trace.h"

namespace ts {

void AnswerSounds::Play(const AudioClipRef& clip, const std::string& role) {
  AudioSource* out = source.get();
  if (out == nullptr) {
    WarnOnce("AnswerSounds: source is not set");
    return;
  }
  if (clip.empty()) {
    WarnOnce("AnswerSounds: the " + role + " sound has no clip");
    return;
  }
  const AudioClip* loaded = nullptr;
  try {
    loaded = &clip.Get(engine());
  } catch (const std::exception& error) {
    WarnOnce("AnswerSounds: the " + role + " sound: " + error.what());
    return;
  }
  // A new sound cuts off the one still playing; they do not mix or queue.
  if (out->isPlaying()) out->Stop();
  if (!out->Play(*loaded)) return;  // an inactive source has said why
  played.push_back(clip.path());
  Trace::Of(engine()).Emit("answer sound", {{"clip", clip.path()}});
}

void AnswerSounds::WarnOnce(const std::string& message) {
  // Messages are compared by their full text, so each role and each error gets its own single
  // warning.
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  engine().log().Warning(message);
}

}  // namespace ts
