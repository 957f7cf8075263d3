// timeseek: the game's executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game.h"
#ifdef TIMESEEK_HAS_DESKTOP
#include "app/desktop_game.h"
#endif

// A faulty command line is reported before help or version is looked at, so an error wins over
// --help. Status 2 sets it apart from the result of RunGame.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ts::ParseResult parsed = ts::ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "timeseek: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(ts::HelpText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("%s\n", ts::VersionText().c_str());
    return 0;
  }
#ifdef TIMESEEK_HAS_DESKTOP
  // A build with the desktop part hands RunGame the function that runs it.
  return ts::RunGame(parsed.options, &ts::RunDesktopGame);
#else
  return ts::RunGame(parsed.options);
#endif
}
