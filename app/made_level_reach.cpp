/*
 * Installs the function that the editor's check calls to learn how large a target is to tap, built
 * from the same probe and camera views that measure catalogue levels.
 */
#include "app/made_level_reach.h"

#include <algorithm>

#include "app/player_view.h"
#include "app/target_probe.h"
#include "control/player_controller.h"
#include "editor/made_level_faults.h"
#include "editor/tap_reach_probe.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace ts {

void InstallMadeLevelReach(Engine& engine) {
  TapReachProbe::Install(
      engine, [](Engine& e, const GameObject& target, std::string& why) -> std::optional<float> {
        // A target with no tap point in the present view ends here with the probe's reason; the
        // closest view is tried just for one that was found but measures too small.
        const std::optional<TapPoint> tap = FindTapPoint(e, target, &why);
        if (!tap) return std::nullopt;
        float widest = TapSpan(e, target, tap->screen);
        auto* controller = e.FindObjectOfType<PlayerController>();
        if (widest < kSmallestTapSpan && controller != nullptr) {
          ShowClosestViewOf(*controller, target.transform().position());
          if (const std::optional<TapPoint> close = FindTapPoint(e, target, nullptr)) {
            widest = std::max(widest, TapSpan(e, target, close->screen));
          }
          // Later probes start from the view they find, so the zoom is undone.
          ShowWidestView(*controller);
        }
        return widest;
      });
}

}  // namespace ts
