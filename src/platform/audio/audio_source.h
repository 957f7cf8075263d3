// AudioSource: plays clips on its object, one at a time.
//
// Play(clip, volumeScale) plays a clip once from its start at volume ×
// volumeScale (each 0 to 1), times the listener volume; a new Play cuts off
// the clip before. isPlaying() follows the clip's length on the engine's
// unscaled clock, so a clip ends on time while the game's time scale is 0.
// Stop() ends it at once, and so does disabling the source or its object.
// The sound itself goes to the engine's AudioOutput (see AudioDevice).
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class AudioOutput;

class AudioSource final : public Component {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";

  float volume = 1.0f;  // 0 to 1; changes reach a playing clip within the frame

  AudioSource() = default;
  // A copy takes the settings, not what the original plays.
  AudioSource(const AudioSource& other) : Component(other), volume(other.volume) {}

  // Returns whether it plays: while the source or its object is inactive it
  // only warns.
  bool Play(const AudioClip& clip, float volumeScale = 1.0f);
  bool canPlay() const;
  void Stop();
  bool isPlaying() const;

  // The clip last played, "" before the first Play.
  const std::string& clipName() const { return clipName_; }
  float volumeScale() const { return volumeScale_; }
  // What the output is given: volume × volume scale, each held to 0..1.
  float gain() const;

  void OnDisable() override { Stop(); }

  static void Reflect(TypeBuilder<AudioSource>& type) {
    type.Field("volume", &AudioSource::volume).Operation("Stop", &AudioSource::Stop);
  }

 private:
  friend class AudioDevice;
  // Once a frame while playing: the end of the clip, a change of volume.
  void Refresh(AudioOutput& output);
  void Forget() { playing_ = false; }

  bool playing_ = false;
  double startedAt_ = 0.0;  // unscaled time of the last Play
  double length_ = 0.0;
  std::string clipName_;
  float volumeScale_ = 1.0f;
  float sentGain_ = 0.0f;
};

}  // namespace ts
