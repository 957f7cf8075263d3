/*
 * Links an engine's sources to its output through two lists: playing_, walked every frame, and
 * known_, which remembers whom to release. Of attaches the device to the engine on first use.
 * After that, Frame refreshes the playing sources and Released drops those that are going away.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/audio_listener.h"
#include "platform/engine.h"

namespace ts {

AudioDevice& AudioDevice::Of(Engine& engine) {
  AudioDevice& device = engine.Context<AudioDevice>();
  if (device.engine_ == nullptr) device.Attach(engine);
  return device;
}

void AudioDevice::Attach(Engine& engine) {
  engine_ = &engine;
  engine.AddFrameHandler(FramePhase::kAfterUpdate, [this] { Frame(); });
  engine.AddReleaseListener(
      [this](const std::vector<Component*>& components) { Released(components); });
  ApplyListener();
}

void AudioDevice::Install(std::unique_ptr<AudioOutput> output) {
  if (output == nullptr) output = std::make_unique<SilentAudioOutput>();
  // The old output must still be in place here, since Stop reaches it through the device. The loop
  // walks a copy because Stop calls Stopped, which erases from playing_.
  for (AudioSource* source : std::vector<AudioSource*>(playing_)) source->Stop();
  for (AudioSource* source : known_) output_->Release(*source);
  playing_.clear();
  known_.clear();
  output_ = std::move(output);
  ApplyListener();
}

void AudioDevice::ApplyListener() {
  const float volume = engine_ != nullptr ? AudioListener::Of(*engine_).volume : 1.0f;
  // A NaN volume fails the comparison and gives 0, while 1.5 is held to 1.
  output_->SetListenerGain(volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f);
}

void AudioDevice::Started(AudioSource& source) {
  if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) {
    playing_.push_back(&source);
  }
  if (std::find(known_.begin(), known_.end(), &source) == known_.end()) known_.push_back(&source);
}

void AudioDevice::Stopped(AudioSource& source) {
  std::erase(playing_, &source);
}

void AudioDevice::Frame() {
  ApplyListener();
  // Stopped erases from playing_ during the loop, hence the copy.
  for (AudioSource* source : std::vector<AudioSource*>(playing_)) {
    source->Refresh(*output_);
    if (!source->playing_) Stopped(*source);
  }
}

void AudioDevice::Released(const std::vector<Component*>& components) {
  for (Component* component : components) {
    auto it = std::find_if(known_.begin(), known_.end(), [component](const AudioSource* source) {
      // Converting the known source up to Component lets components of other types be compared
      // without casting them down.
      return static_cast<const Component*>(source) == component;
    });
    if (it == known_.end()) continue;
    AudioSource* source = *it;
    known_.erase(it);
    std::erase(playing_, source);
    // With playing_ cleared, a later Stop on this source returns at once and doesn't reach the
    // output after its release.
    source->Forget();
    output_->Release(*source);
  }
}

}  // namespace ts
