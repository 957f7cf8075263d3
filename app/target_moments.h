// TargetMoments: for each target of a level, a moment of its timeline at
// which a player can find it, looked for as the level checker looks: the
// level is built through the game and the time slider swept from start to
// end; at each step the target probe says whether the target can be tapped.
// The moment is the middle step of the first run of such steps inside the
// target's find windows (the level's findTimes), where the target is well
// inside its window rather than just arriving or leaving; without such a
// step, the middle of the first run of tappable steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace ts {

class GameSession;

struct TargetMoment {
  std::string targetPath;  // the target object, for messages
  std::string samplePath;  // its picture's asset path, e.g. "Images/Levels/Bakery/Target0"
  double time = 0.0;       // seconds on the level's timeline
};

struct LevelMoments {
  std::string level;
  std::vector<TargetMoment> targets;  // in finding order
};

// Steps of the sweep over the slider's 0..1, as the level checker makes them.
inline constexpr int kMomentSweepSteps = 40;

// The index in the middle of the first run of true values (the earlier of
// the two middles of an even run), or nothing when none is true.
std::optional<std::size_t> MiddleOfFirstRun(const std::vector<bool>& findable);

// Whether `time` (seconds) lies in one of the [start, end] windows.
bool InWindows(const std::vector<Vec2>& windows, double time);

// Builds catalogue level `index` (named `name`, for messages) in a started
// session and finds a moment for every target. Throws std::runtime_error
// naming the level and the target when the level cannot be built, a target
// is missing or a target can never be tapped.
LevelMoments FindTargetMoments(GameSession& session, std::uint16_t index, const std::string& name);

}  // namespace ts
