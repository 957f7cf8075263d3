// Wiring of the game: which component types scene files may name, the
// start-up hooks, the game scene, and the main loop on the chosen backend.
#pragma once

#include "app/command_line.h"

namespace ts {

class Engine;

// Everything a scene file of the game may name.
void RegisterGameComponents(Engine& engine);
// Runs the game as the command line says; returns the process's exit status.
int RunGame(const CommandLine& options);

}  // namespace ts
