// PlayerSetting: the player's profile on the game controller object. For
// now it keeps the level number and moves it on; the save files and the
// tutorial, terms and offline gate join it later.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class PlayerSetting final : public Component {
 public:
  static constexpr std::string_view kTypeName = "PlayerSetting";
  static constexpr std::uint16_t kLastOrderedLevel = 29;
  static constexpr int kRandomLevelCount = 30;

  std::uint16_t levelNum = 0;
  bool isRandom = false;
  std::uint8_t guideNum = 0;

  // Moves on to the next level: 0 to 29 in order, then at random for good,
  // never the level just played.
  void SaveLevel();
  // Restarts the tutorial guide on a rebuild (the guide arrives later).
  void StartGuide() {}

  static void Reflect(TypeBuilder<PlayerSetting>& type) {
    type.Field("levelNum", &PlayerSetting::levelNum).Operation("SaveLevel", &PlayerSetting::SaveLevel);
  }
};

}  // namespace ts
