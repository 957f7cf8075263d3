// FindVibration: a short buzz of the device at each find, when the player
// asked for one (Comfort::vibrate) and the device can (the page, where the
// browser has navigator.vibrate). While an advertisement or a covering panel
// shows, nothing buzzes.
#pragma once

#include "level/game_manager.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"

namespace ts {

class FindVibration final : public Component {
 public:
  static constexpr std::string_view kTypeName = "FindVibration";

  Ref<GameManager> game;

  void Awake() override;

  static void Reflect(TypeBuilder<FindVibration>& type) {
    type.Field("game", &FindVibration::game);
  }
};

}  // namespace ts
