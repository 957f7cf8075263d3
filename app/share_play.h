// The command line's share codes: --share FILE prints a level file's code,
// --play CODE opens a code's level straight into play.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace ts {

class GameSession;

// Prints the code of the level file to `out`, its length to `err`; returns
// the exit status (1 with a message naming the file when it cannot be read
// or coded). A made level's file from the data folder's levels prints the
// code SHARE copies for it.
int PrintShareCode(const std::filesystem::path& levelFile, std::FILE* out, std::FILE* err);

// Right after Start: lets the first build run, then rebuilds into the code's
// level. A code that cannot be played throws CommandLineError with the
// player's text (in the game's language) and the reason; nothing of the
// profile is written.
void OpenShareCode(GameSession& game, const std::string& code);

}  // namespace ts
