/*
 * Turns playback requests into output calls and times clips by the engine's unscaled clock. Play
 * records the start, the length and the gain it sent; the device's per-frame Refresh compares
 * these with the present to end the clip or pass on a new gain.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/engine.h"

namespace ts {
namespace {

float Unit(float value) {
  return value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
}  // NaN: 0

}  // namespace

bool AudioSource::canPlay() const {
  return enabled() && gameObject().activeInHierarchy();
}

bool AudioSource::Play(const AudioClip& clip, float volumeScale) {
  if (!canPlay()) {
    engine().log().Warning("AudioSource on '" + gameObject().path() + "' cannot play '" +
                           clip.name() + "' while it is inactive");
    return false;
  }
  AudioDevice& device = AudioDevice::Of(engine());
  device.ApplyListener();  // a sound started right after a mute starts silent
  const float gain = Unit(volume) * Unit(volumeScale);
  device.output().Play(*this, clip, gain);  // first: if the output fails, nothing changes
  volumeScale_ = volumeScale;
  clipName_ = clip.name();
  length_ = clip.length();
  startedAt_ = engine().time().unscaledTime();
  sentGain_ = gain;
  playing_ = true;
  device.Started(*this);
  return true;
}

void AudioSource::Stop() {
  // This makes repeated stops harmless, including the one from OnDisable on a source that never
  // played.
  if (!playing_) return;
  playing_ = false;
  AudioDevice& device = AudioDevice::Of(engine());
  device.output().Stop(*this);
  device.Stopped(*this);
}

bool AudioSource::isPlaying() const {
  return playing_ && engine().time().unscaledTime() - startedAt_ < length_;
}

float AudioSource::gain() const {
  return Unit(volume) * Unit(volumeScale_);
}

void AudioSource::Refresh(AudioOutput& output) {
  if (!isPlaying()) {
    // Only the flag is cleared here; AudioDevice::Frame sees it after the call and drops the
    // source from its list.
    playing_ = false;
    output.Stop(*this);
    return;
  }
  // Exact comparison works because unchanged volumes give the same product. Unit turns NaN into 0,
  // so a NaN volume doesn't cause a resend every frame.
  if (const float now = gain(); now != sentGain_) {
    sentGain_ = now;
    output.SetGain(*this, now);
  }
}

}  // namespace ts
