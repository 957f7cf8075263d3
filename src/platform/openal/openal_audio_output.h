// OpenAlAudioOutput: plays the engine's sound through OpenAL Soft.
//
// One OpenAL source for each AudioSource that has played, one buffer for each
// clip (made on the clip's first play, kept while the output lives). Sources
// play relative to the listener, without distance or direction: the game's
// sounds are flat. AL_GAIN of a source is the gain the engine gives (volume ×
// volume scale), the listener's AL_GAIN the listener volume.
//
// The device is the system's default (or the named one); OpenAL Soft's own
// configuration chooses the driver (ALSOFT_DRIVERS, ALSOFT_CONF).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_output.h"

namespace ts {

class OpenAlAudioOutput final : public AudioOutput {
 public:
  // Opens the device and makes its context current; throws std::runtime_error
  // when there is no device.
  explicit OpenAlAudioOutput(const std::string& deviceName = "");
  ~OpenAlAudioOutput() override;
  OpenAlAudioOutput(const OpenAlAudioOutput&) = delete;
  OpenAlAudioOutput& operator=(const OpenAlAudioOutput&) = delete;

  std::string_view name() const override { return "openal"; }
  void Play(const AudioSource& source, const AudioClip& clip, float gain) override;
  void SetGain(const AudioSource& source, float gain) override;
  void Stop(const AudioSource& source) override;
  void Release(const AudioSource& source) override;
  void SetListenerGain(float gain) override;

  // The device's name as OpenAL gives it.
  const std::string& deviceName() const { return deviceName_; }
  // Whether OpenAL itself still plays the source's clip.
  bool DevicePlays(const AudioSource& source) const;

 private:
  unsigned SourceOf(const AudioSource& source);
  unsigned BufferOf(const AudioClip& clip);

  // ALCdevice and ALCcontext, kept opaque so that OpenAL's headers stay in the .cpp.
  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string deviceName_;
  std::unordered_map<const AudioSource*, unsigned> sources_;
  std::unordered_map<std::uint64_t, unsigned> buffers_;  // by clip serial
};

}  // namespace ts
