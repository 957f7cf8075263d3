/*
 * Listens once for the game's finds and passes each to the Comfort setting, unless play is
 * covered.
 */
#include "comfort/find_vibration.h"

#include "platform/engine.h"
#include "profile/comfort.h"

namespace ts {

void FindVibration::Awake() {
  if (!game) {
    engine().log().Error("FindVibration on '" + gameObject().path() + "' has no game");
    return;
  }
  // Held as a Ref, so a find after this component is gone does nothing.
  const Ref<FindVibration> self(*this);
  game->events.targetFound.Listen("FindVibration", [self](std::uint8_t, Vec3) {
    FindVibration* buzzer = self.get();
    if (buzzer == nullptr || !buzzer->game || buzzer->game->isPlayCovered()) return;
    if (const Comfort* comfort = FindComfort(buzzer->engine())) comfort->BuzzForFind();
  });
}

}  // namespace ts
