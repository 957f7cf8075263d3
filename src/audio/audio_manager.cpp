/*
 * Plays sound effects from two clip tables on two sources. The public calls choose a channel, an
 * index and a volume, and all of them end in Play, which checks the source, the table entry and
 * the clip in turn before it touches the source. A failed check becomes a warning given once, and
 * the caller gets no error. The find sound also keeps its place in a three-step cycle between
 * calls.
 */
#include "audio/audio_manager.h"

#include <algorithm>
#include <array>
#include <exception>

#include "platform/audio/audio_device.h"
#include "platform/audio_listener.h"
#include "platform/engine.h"
#include "platform/trace.h"

namespace ts {
namespace {

// One stop of the find-sound cycle: the source to use and the clip's index in that source's own
// table.
struct CycleStep {
  bool onSE02;
  int index;
};

// The find-sound cycle, by remainStep.
constexpr std::array<CycleStep, 3> kFindCycle{
    {{true, kSe02FindFirst}, {false, kSe01Find}, {true, kSe02FindSecond}}};

}  // namespace

void AudioManager::PlaySE01(std::uint8_t index) {
  // Recorded before any check, so the list shows requests even when Play then refuses them.
  played.push_back(index);
  Play(Channel::kSE01, index, 1.0f);
}

void AudioManager::PlaySE02(std::uint8_t index) {
  Play(Channel::kSE02, index, 1.0f);
}

void AudioManager::PlaySE01FromUi(std::int32_t index) {
  // The range is checked before narrowing: a cast of 256 to eight bits would give 0 and play the
  // wrong clip.
  if (index < 0 || index > 255) {
    WarnOnce("AudioManager: PlaySE01 was given " + std::to_string(index) + ", not a clip index");
    return;
  }
  PlaySE01(static_cast<std::uint8_t>(index));
}

void AudioManager::PlaySE02FromUi(std::int32_t index) {
  if (index < 0 || index > 255) {
    WarnOnce("AudioManager: PlaySE02 was given " + std::to_string(index) + ", not a clip index");
    return;
  }
  PlaySE02(static_cast<std::uint8_t>(index));
}

void AudioManager::PlaySERemain() {
  played.push_back(-1);
  // remainStep is a public field and can be set from outside, so it is brought back into range
  // before it indexes the array.
  if (remainStep >= kFindCycle.size()) {
    WarnOnce("AudioManager: remainStep " + std::to_string(remainStep) +
             " is outside the find-sound cycle; it starts again at 0");
    remainStep = 0;
  }
  const CycleStep step = kFindCycle[remainStep];
  // The cycle moves on before Play runs, so a sound that cannot play still uses up its turn. From
  // 2 it goes to (2 + 1) % 3 = 0.
  remainStep = static_cast<std::uint8_t>((remainStep + 1) % kFindCycle.size());
  Play(step.onSE02 ? Channel::kSE02 : Channel::kSE01, step.index, kFindVolumeScale);
}

void AudioManager::StopSE02() {
  AudioSource* source = SE02.get();
  if (source == nullptr) {
    WarnOnce("AudioManager: SE02 is not set");
    return;
  }
  if (source->isPlaying()) source->Stop();
}

void AudioManager::MuteSE(bool mute) {
  // The listener takes the new mute state first, and the device is then told to apply the
  // listener.
  AudioListener::Of(engine()).ApplyMute(mute);
  AudioDevice::Of(engine()).ApplyListener();
}

void AudioManager::Play(Channel channel, int index, float volumeScale) {
  const bool second = channel == Channel::kSE02;
  const std::string sourceName = second ? "SE02" : "SE01";
  const std::string tableName = second ? "acSE02" : "acSE01";
  const std::vector<AudioClipRef>& table = second ? acSE02 : acSE01;
  AudioSource* source = (second ? SE02 : SE01).get();
  if (source == nullptr) {
    WarnOnce("AudioManager: " + sourceName + " is not set");
    return;
  }
  if (!source->canPlay()) {
    WarnOnce("AudioManager: " + sourceName + " on '" + source->gameObject().path() +
             "' is inactive");
    return;
  }
  // The last valid index is one below the size: a table of five clips refuses index 5.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
    WarnOnce("AudioManager: " + tableName + " has no entry " + std::to_string(index) +
             " (it holds " + std::to_string(table.size()) + ")");
    return;
  }
  const AudioClipRef& entry = table[static_cast<std::size_t>(index)];
  if (entry.empty()) {
    WarnOnce("AudioManager: " + tableName + " entry " + std::to_string(index) + " has no clip");
    return;
  }
  const AudioClip* clip = nullptr;
  // Getting the clip can throw; the exception ends here as a warning so that a bad clip does not
  // interrupt the game code that asked for the sound.
  try {
    clip = &entry.Get(engine());
  } catch (const std::exception& error) {
    WarnOnce("AudioManager: " + tableName + " entry " + std::to_string(index) + ": " +
             error.what());
    return;
  }
  // Stopping waits until the clip is in hand, so a request that failed any check above leaves the
  // earlier sound playing.
  if (source->isPlaying()) source->Stop();
  try {
    source->Play(*clip, volumeScale);
  } catch (const std::exception& error) {
    WarnOnce("AudioManager: " + sourceName + ": " + error.what());
    return;
  }
  // Reached only when Play on the source returned without throwing, so the trace holds no refused
  // sounds.
  Trace::Of(engine()).Emit("sound",
                           {{"source", sourceName}, {"clip", index}, {"volume", volumeScale}});
}

void AudioManager::WarnOnce(const std::string& message) {
  // Messages are compared by their full text, so two different missing indexes of one table each
  // get their own warning.
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  engine().log().Warning(message);
}

}  // namespace ts
