// AudioManager: the game's sound effects. For now it remembers what it was
// asked to play; the clips and sources arrive with the sound work.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class AudioManager final : public Component {
 public:
  static constexpr std::string_view kTypeName = "AudioManager";

  // Indices passed to PlaySE01, and one -1 entry for each PlaySERemain.
  std::vector<int> played;

  void PlaySE01(std::uint8_t index) { played.push_back(index); }
  void PlaySERemain() { played.push_back(-1); }
};

}  // namespace ts
