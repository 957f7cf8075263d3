// The game in a desktop window: the default way to play, and --screenshot.
#pragma once

#include "app/command_line.h"
#include "app/game_session.h"

namespace ts {

// Opens the window and plays until it closes (or --frames have run), or
// with --screenshot renders offscreen, writes the PNG and exits. Returns the
// process's exit code; without a display it says how to run headless.
int RunDesktopGame(const CommandLine& options, SessionOptions session);

}  // namespace ts
