/*
 * Keeps one voice per source, keyed by address, in place of making sound. Gain changes and stops
 * for a source without a voice are ignored.
 */
#include "platform/audio/audio_output.h"

#include "platform/audio/audio_clip.h"

namespace ts {

void SilentAudioOutput::Play(const AudioSource& source, const AudioClip& clip, float gain) {
  voices_[&source] = Voice{clip.name(), gain, true};
  ++playCount_;
}

void SilentAudioOutput::SetGain(const AudioSource& source, float gain) {
  if (auto it = voices_.find(&source); it != voices_.end()) it->second.gain = gain;
}

void SilentAudioOutput::Stop(const AudioSource& source) {
  // The voice stays in the map, so voiceOf still shows the last clip and gain after a stop.
  if (auto it = voices_.find(&source); it != voices_.end()) it->second.playing = false;
}

const SilentAudioOutput::Voice* SilentAudioOutput::voiceOf(const AudioSource& source) const {
  auto it = voices_.find(&source);
  return it == voices_.end() ? nullptr : &it->second;
}

float SilentAudioOutput::audibleGain(const AudioSource& source) const {
  const Voice* voice = voiceOf(source);
  // A gain of 0.5 under a listener gain of 0.5 gives 0.25.
  return voice != nullptr && voice->playing ? voice->gain * listenerGain_ : 0.0f;
}

}  // namespace ts
