// Runs the game as the command line says.
#pragma once

#include <functional>

#include "app/command_line.h"
#include "app/game_session.h"

namespace ts {

// How the executable plays in a window (null in a build without one).
using WindowedGame = std::function<int(const CommandLine&, SessionOptions)>;

// The headless modes run here; everything else goes to `windowed`. Returns
// the process's exit status.
int RunGame(const CommandLine& options, const WindowedGame& windowed = nullptr);

}  // namespace ts
