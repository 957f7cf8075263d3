// LevelChecker: checks every catalogue entry against what the game relies
// on, and that every target can be tapped at some moment of its timeline.
// Prints one line per fault, naming the level and the object.
#pragma once

#include <cstdio>

#include "app/game_session.h"

namespace ts {

// Returns the number of faults found (0: every level is good).
int CheckLevels(GameSession& session, std::FILE* out);

}  // namespace ts
