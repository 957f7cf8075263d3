// AudioOutput: where the sound of AudioSources goes. The engine tells it when
// a source starts a clip, changes its gain, stops or goes away, and what the
// listener's gain is; the output makes the sound (or, headless, only keeps
// what it was told). An output has no clock of its own: AudioSource decides,
// on the engine's unscaled clock, how long a clip plays.
//
// SilentAudioOutput is the headless one and every engine's default; the
// desktop executable installs OpenAlAudioOutput (platform/openal/) through
// AudioDevice::Install.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace ts {

class AudioClip;
class AudioSource;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual std::string_view name() const = 0;
  // `source` plays `clip` once from its start at `gain` (0 to 1; the
  // listener's gain multiplies it), cutting off whatever it played before.
  virtual void Play(const AudioSource& source, const AudioClip& clip, float gain) = 0;
  // The gain of what `source` plays now.
  virtual void SetGain(const AudioSource& source, float gain) = 0;
  // Silences `source`; nothing happens if it plays nothing.
  virtual void Stop(const AudioSource& source) = 0;
  // `source` is going away: forget it.
  virtual void Release(const AudioSource& source) = 0;
  // The gain of all sound, sounds already playing included (0 to 1).
  virtual void SetListenerGain(float gain) = 0;
};

// Plays nothing; remembers what it was told, for tests and for the headless game.
class SilentAudioOutput final : public AudioOutput {
 public:
  struct Voice {
    std::string clip;  // the clip's name
    float gain = 0.0f;
    bool playing = false;
  };

  std::string_view name() const override { return "silent"; }
  void Play(const AudioSource& source, const AudioClip& clip, float gain) override;
  void SetGain(const AudioSource& source, float gain) override;
  void Stop(const AudioSource& source) override;
  void Release(const AudioSource& source) override { voices_.erase(&source); }
  void SetListenerGain(float gain) override { listenerGain_ = gain; }

  // Null for a source it was never told about (or was told has gone).
  const Voice* voiceOf(const AudioSource& source) const;
  float listenerGain() const { return listenerGain_; }
  // How loud `source` would be heard now: its gain times the listener's, 0 when stopped.
  float audibleGain(const AudioSource& source) const;
  int playCount() const { return playCount_; }

 private:
  std::unordered_map<const AudioSource*, Voice> voices_;
  float listenerGain_ = 1.0f;
  int playCount_ = 0;
};

}  // namespace ts
