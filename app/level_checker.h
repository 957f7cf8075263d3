// LevelChecker: checks every catalogue entry against what the game relies
// on, and that every target can be tapped at some moment of its timeline.
// Prints one line per fault, naming the level and the object.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "app/game_session.h"

namespace ts {

// Returns the number of faults found (0: every level is good). With
// `onlyLevel` (a catalogue name or a number from 1, as --level takes) only
// that level is checked; a choice that names no level throws
// CommandLineError.
int CheckLevels(GameSession& session, std::FILE* out,
                const std::optional<std::string>& onlyLevel = std::nullopt);

}  // namespace ts
