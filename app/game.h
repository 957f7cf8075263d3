// Runs the game as the command line says.
#pragma once

#include "app/command_line.h"

namespace ts {

// Returns the process's exit status.
int RunGame(const CommandLine& options);

}  // namespace ts
