// AudioManager: the game's sound effects, played on two sources of the scene
// from two clip tables.
//
// Every play stops its source first if it is playing and then plays the clip
// once: a new sound cuts off the previous one on the same source, while SE01
// and SE02 are independent. PlaySE01 and PlaySE02 play at the source's own
// volume; PlaySERemain, the find sound, steps through a three-sound cycle at
// half volume:
//   remainStep 0: SE02, acSE02[0] -> 1
//   remainStep 1: SE01, acSE01[5] -> 2
//   remainStep 2: SE02, acSE02[1] -> 0
// The cycle runs on across targets and levels for as long as the component
// lives. MuteSE sets the listener volume (all game sound) to 0 or 1; while
// an advertisement holds the game silent it stays 0.
//
// The scene is expected to set both sources and to give acSE01 at least six
// clips (0 skip, 3 completion, 4 restart, 5 find) and acSE02 at least two (find
// sounds). A missing source, an index outside its table or a clip that will
// not load is reported once as a warning, and the call returns without playing.
//
// Each sound played goes to the trace as
//   {"event": "sound", "source": "SE01", "clip": 5, "volume": 0.5}
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"

namespace ts {

// Which clip of acSE01 each cue is: the table's order is the scene's, and the
// calls name the cue rather than its place.
inline constexpr std::uint8_t kSe01Skip = 0;
inline constexpr std::uint8_t kSe01Completion = 3;
inline constexpr std::uint8_t kSe01Restart = 4;
inline constexpr std::uint8_t kSe01Find = 5;
// The find sounds of acSE02, taken in turn with kSe01Find.
inline constexpr std::uint8_t kSe02FindFirst = 0;
inline constexpr std::uint8_t kSe02FindSecond = 1;

class AudioManager final : public Component {
 public:
  static constexpr std::string_view kTypeName = "AudioManager";
  static constexpr float kFindVolumeScale = 0.5f;

  Ref<AudioSource> SE01;
  Ref<AudioSource> SE02;
  std::vector<AudioClipRef> acSE01;
  std::vector<AudioClipRef> acSE02;
  std::uint8_t remainStep = 0;  // position in the find-sound cycle; not saved

  // What the game asked for, in order: each PlaySE01 index, and -1 for each
  // PlaySERemain (whether or not a sound could play).
  std::vector<int> played;

  void PlaySE01(std::uint8_t index);
  void PlaySE02(std::uint8_t index);
  void PlaySERemain();
  void StopSE02();
  void MuteSE(bool mute);

  static void Reflect(TypeBuilder<AudioManager>& type) {
    type.Field("SE01", &AudioManager::SE01)
        .Field("SE02", &AudioManager::SE02)
        .Field("acSE01", &AudioManager::acSE01)
        .Field("acSE02", &AudioManager::acSE02)
        .Operation("PlaySE01", &AudioManager::PlaySE01FromUi)
        .Operation("PlaySE02", &AudioManager::PlaySE02FromUi)
        .Operation("PlaySERemain", &AudioManager::PlaySERemain)
        .Operation("StopSE02", &AudioManager::StopSE02)
        .Operation("MuteSE", &AudioManager::MuteSE);
  }

 private:
  enum class Channel { kSE01, kSE02 };

  // UI bindings pass whole numbers as 32-bit; anything outside 0..255 is no index.
  void PlaySE01FromUi(std::int32_t index);
  void PlaySE02FromUi(std::int32_t index);
  // Stop-then-play of table entry `index` on the channel's source at `volumeScale`.
  void Play(Channel channel, int index, float volumeScale);
  void WarnOnce(const std::string& message);

  std::vector<std::string> warned_;
};

}  // namespace ts
