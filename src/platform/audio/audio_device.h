// AudioDevice: one engine's sound output and the per-frame work around it.
//
// Every engine starts with a SilentAudioOutput; an executable that has a sound
// device installs its own before the first scene loads:
//   AudioDevice::Of(engine).Install(std::make_unique<OpenAlAudioOutput>());
// Each frame (after the updates) it passes the listener volume
// (AudioListener::Of(engine).volume) to the output, so that a change reaches
// sounds already playing, and it tells the output about sources whose clip has
// ended on the engine's clock or whose volume has changed.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"

namespace ts {

class AudioSource;
class Component;
class Engine;

class AudioDevice {
 public:
  static AudioDevice& Of(Engine& engine);

  AudioOutput& output() { return *output_; }
  // Replaces the output. Sounds playing stop, and the new output hears only of
  // what plays from now on.
  void Install(std::unique_ptr<AudioOutput> output);
  // Passes the listener volume to the output now rather than at the end of the
  // frame's updates.
  void ApplyListener();

  // For AudioSource.
  void Started(AudioSource& source);
  void Stopped(AudioSource& source);

 private:
  void Attach(Engine& engine);
  void Frame();
  void Released(const std::vector<Component*>& components);

  Engine* engine_ = nullptr;
  std::unique_ptr<AudioOutput> output_ = std::make_unique<SilentAudioOutput>();
  std::vector<AudioSource*> playing_;  // playing as far as the engine's clock goes
  std::vector<AudioSource*> known_;    // every source the output has heard of
};

}  // namespace ts
