// LevelChecker: checks every catalogue entry against what the game relies
// on, and that every target can be tapped at some moment of its timeline.
// Prints one line per fault, naming the level and the object.
//
// With `report` it also measures each level (level_figures.h) and prints its
// figures as JSON lines; with `dense` the levels must also keep the rules of a
// dense find-it scene (dense_rules.h), each broken rule a fault.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "app/game_session.h"

namespace ts {

struct LevelCheckOptions {
  std::optional<std::string> onlyLevel;  // a catalogue name or a number from 1, as --level takes
  bool report = false;
  bool dense = false;
};

// Returns the number of faults found (0: every level is good). With
// `onlyLevel` (a catalogue name or a number from 1, as --level takes) only
// that level is checked; a choice that names no level throws
// CommandLineError.
int CheckLevels(GameSession& session, std::FILE* out,
                const std::optional<std::string>& onlyLevel = std::nullopt);
int CheckLevels(GameSession& session, std::FILE* out, const LevelCheckOptions& options);

}  // namespace ts
