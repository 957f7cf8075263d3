// AnswerSounds: the sounds of the interface's answers to play, on a source of
// their own beside the AudioManager's two, so that they never cut off a find
// sound or the completion sound: `miss` for a tap that found nothing, `find`
// for a found picture landing in the progress row. Each play stops the source
// first; the listener's volume (mute, an advertisement's silence) holds as for
// every game sound.
//
// A missing source or a clip that will not load is reported once as a
// warning and nothing plays. Each sound played goes to the trace as
//   {"event": "answer sound", "clip": "Sounds/Miss"}
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"

namespace ts {

class AnswerSounds final : public Component {
 public:
  static constexpr std::string_view kTypeName = "AnswerSounds";

  Ref<AudioSource> source;
  AudioClipRef miss;
  AudioClipRef find;

  // The clips' paths, in the order they were played.
  std::vector<std::string> played;

  void PlayMiss() { Play(miss, "miss"); }
  void PlayFind() { Play(find, "find"); }

  static void Reflect(TypeBuilder<AnswerSounds>& type) {
    type.Field("source", &AnswerSounds::source)
        .Field("miss", &AnswerSounds::miss)
        .Field("find", &AnswerSounds::find);
  }

 private:
  void Play(const AudioClipRef& clip, const std::string& role);
  void WarnOnce(const std::string& message);

  std::vector<std::string> warned_;
};

}  // namespace ts
