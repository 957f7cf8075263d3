// CheckTriedLevel: the check a made level passes before the player plays it.
// Once the try has built it, the time slider sweeps its timeline as the
// level checker sweeps a shipped level, and each target is measured at every
// step (tap_reach_probe.h) until a moment shows it wide enough. Player input
// is off meanwhile and the record starts after. A target that fails goes
// back to the editor with its fault in plain words; otherwise the slider
// returns to the start and the level is the player's to play.
#pragma once

#include <functional>
#include <vector>

#include "editor/made_level.h"
#include "editor/made_level_faults.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace ts {

class GameManager;

inline constexpr int kCheckSweepSteps = 40;

// `onFaults` is called with what failed (never with nothing); `onPassed`,
// when given, once the sweep found every target (SHARE's check comes back
// to the editor then, where a try stays to be played).
Routine CheckTriedLevel(Ref<GameManager> game, MadeLevel level,
                        std::function<void(std::vector<FaultNotice>)> onFaults,
                        std::function<void()> onPassed = {});

}  // namespace ts
