// TargetMoments: for each target of a level, a moment of its timeline at
// which a player can find it, looked for as the level checker looks: the
// level is built through the game and the time slider swept from start to
// end; at each step the target probe says whether the target can be tapped.
// The moment is the middle step of the first run of such steps, where the
// target is well inside its window rather than just arriving or leaving.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// Builds catalogue level `index` (named `name`, for messages) in a started
// session and finds a moment for every target. Throws std::runtime_error
// naming the level and the target when the level cannot be built, a target
// is missing or a target can never be tapped.
LevelMoments FindTargetMoments(GameSession& session, std::uint16_t index, const std::string& name);

}  // namespace ts
