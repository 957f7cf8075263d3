/*
 * Sweeps a tried level's timeline and reports which targets a finger cannot reach. The routine
 * waits for the build, moves the slider step by step while it collects a TargetReach for each
 * target, then puts the slider, the controls and the clock back before it calls one of the two
 * callbacks. The game, slider and level may vanish during a wait, so they are tested again after
 * it; an early end calls neither callback.
 */
#include "editor/try_check.h"

#include <algorithm>

#include "control/player_controller.h"
#include "editor/tap_reach_probe.h"
#include "editor/try_made_level.h"
#include "level/build_level.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/timeline_player.h"
#include "platform/ui/slider.h"
#include "timeline/timeline_controller.h"

namespace ts {
namespace {

// Frames a try takes to build and hand over, at most, before the check gives up.
constexpr int kLongestBuild = 30;

// Of the reasons met over the sweep, the one that says most: a target hidden
// at most moments is no news, what stops it when shown is.
void Note(std::string& kept, const std::string& why) {
  if (kept.empty() || kept == "not active") kept = why;
}

}  // namespace

// The level and the callbacks come by value: a coroutine keeps its own copies across the waits,
// when the caller's may be gone.
Routine CheckTriedLevel(Ref<GameManager> game, MadeLevel level,
                        std::function<void(std::vector<FaultNotice>)> onFaults,
                        std::function<void()> onPassed) {
  for (int frame = 0; frame < kLongestBuild; ++frame) {
    co_await WaitForNextFrame{};
    if (!game) co_return;
    const auto* loader = game->gameObject().GetComponent<BuildLevel>();
    if (loader != nullptr && !loader->isBuilding() && game->currentLevel && IsTrying(*game)) break;
  }
  // Also catches a loop that ran out of frames. No callback tells the caller, which is why Share
  // asks IsTrying before it trusts its own flag.
  if (!game || !game->currentLevel || !IsTrying(*game)) co_return;
  Engine& engine = game->engine();
  const TapReachMeasure* measure = TapReachProbe::Of(engine);
  GameObject* sliderObject = engine.FindWithTag(TimelineController::kSliderTag);
  Slider* slider = sliderObject != nullptr ? sliderObject->GetComponent<Slider>() : nullptr;
  auto* controller = game->gameObject().GetComponent<PlayerController>();
  if (measure == nullptr || slider == nullptr || controller == nullptr) co_return;

  const Ref<Slider> sliderRef(slider);
  const Ref<PlayerController> controllerRef(controller);
  controller->isControl = false;
  std::vector<TargetReach> reach(game->stepCount);
  // Both ends count, so 40 steps give 41 positions: step 0 sets 0, step 10 sets 0.25, step 40 sets
  // 1. The cast keeps the division from being one of integers.
  for (int step = 0; step <= kCheckSweepSteps; ++step) {
    sliderRef->SetValue(static_cast<float>(step) / kCheckSweepSteps);
    co_await WaitForNextFrame{};
    co_await WaitForNextFrame{};
    if (!game || !sliderRef || !game->currentLevel) co_return;
    const LevelManager& built = *game->currentLevel;
    // The level may have fewer objects than stepCount; a target without one keeps its empty
    // TargetReach.
    for (std::size_t k = 0; k < reach.size() && k < built.findObjs.size(); ++k) {
      const GameObject* target = built.findObjs[k].get();
      // A target already seen wide enough is not measured again.
      if (target == nullptr || reach[k].widestSpan >= kSmallestTapSpan) continue;
      std::string why;
      if (const std::optional<float> span = (*measure)(engine, *target, why)) {
        reach[k].tappable = true;
        // The widest moment counts: spans of 20 and then 15 leave 20.
        reach[k].widestSpan = std::max(reach[k].widestSpan, *span);
      } else {
        Note(reach[k].reason, why);
      }
    }
  }
  sliderRef->SetValue(0.0f);
  if (controllerRef) controllerRef->isControl = true;
  game->elapsedTime = 0.0f;  // the record starts when the player can play

  std::vector<FaultNotice> faults;
  for (std::size_t k = 0; k < reach.size(); ++k) {
    if (std::optional<FaultNotice> fault = FaultOfTarget(level, k, reach[k]))
      faults.push_back(*fault);
  }
  // With no targets there are no faults, and the level passes.
  if (!faults.empty()) {
    if (onFaults) onFaults(std::move(faults));
  } else if (onPassed) {
    onPassed();
  }
}

}  // namespace ts
