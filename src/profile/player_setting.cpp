#include "profile/player_setting.h"

#include "platform/engine.h"
#include "platform/random.h"

namespace ts {

void PlayerSetting::SaveLevel() {
  if (guideNum <= 2) guideNum = levelNum == 2 ? 5 : static_cast<std::uint8_t>(guideNum + 1);
  const std::uint16_t previous = levelNum;
  Random& random = Random::Of(engine());
  if (isRandom) {
    do {
      levelNum = static_cast<std::uint16_t>(random.Range(0, kRandomLevelCount));
    } while (levelNum == previous);
  } else if (previous < kLastOrderedLevel) {
    levelNum = static_cast<std::uint16_t>(previous + 1);
  } else {
    levelNum = static_cast<std::uint16_t>(random.Range(0, kRandomLevelCount));
    isRandom = true;
  }
}

}  // namespace ts
