// Helpers for the sound tests: clips made in memory, sound files written with
// libsndfile, and an output that writes down every call the engine makes.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"

namespace ts::testing {

inline constexpr int kRate = 44100;

// `seconds` of a sine at `amplitude` (of full scale), the same on every channel.
inline std::vector<float> Sine(double seconds, double frequency, double amplitude, int channels = 1,
                               int rate = kRate) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
  std::vector<float> samples;
  samples.reserve(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const double value =
        amplitude * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate);
    for (int c = 0; c < channels; ++c) samples.push_back(static_cast<float>(value));
  }
  return samples;
}

inline std::shared_ptr<const AudioClip> ToneClip(std::string name, double seconds,
                                                 double frequency = 440.0, double amplitude = 0.5) {
  std::vector<std::int16_t> pcm;
  for (float v : Sine(seconds, frequency, amplitude)) {
    pcm.push_back(static_cast<std::int16_t>(std::lround(v * 32767.0)));
  }
  return std::make_shared<const AudioClip>(std::move(name), 1, kRate, std::move(pcm));
}

// Writes interleaved samples in a libsndfile format (SF_FORMAT_WAV | SF_FORMAT_PCM_16, ...).
void WriteSoundFile(const std::filesystem::path& file, int format, int channels, int rate,
                    const std::vector<float>& samples);

struct SoundFileContents {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;  // interleaved, -1 to 1
};
SoundFileContents ReadSoundFile(const std::filesystem::path& file);

// Writes down each call as "play SE01 Find0 0.5", "gain SE01 0.25", "stop SE02",
// "release SE01", naming sources by their object. Listener gains are kept apart.
class RecordingOutput final : public AudioOutput {
 public:
  std::string_view name() const override { return "recording"; }
  void Play(const AudioSource& source, const AudioClip& clip, float gain) override {
    calls.push_back("play " + source.gameObject().name() + " " + clip.name() + " " + Number(gain));
  }
  void SetGain(const AudioSource& source, float gain) override {
    calls.push_back("gain " + source.gameObject().name() + " " + Number(gain));
  }
  void Stop(const AudioSource& source) override {
    calls.push_back("stop " + source.gameObject().name());
  }
  void Release(const AudioSource& source) override {
    calls.push_back("release " + source.gameObject().name());
  }
  void SetListenerGain(float gain) override { listenerGain = gain; }

  static std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }

  std::vector<std::string> calls;
  float listenerGain = -1.0f;
};

}  // namespace ts::testing
