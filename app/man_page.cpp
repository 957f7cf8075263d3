/*
 * Builds the manual page as one roff string. ManPage joins fixed sections, already written as
 * roff, with an options section made from the flag table, and passes what comes from outside those
 * sections through RoffEscaped.
 */
#include "app/man_page.h"

#include "app/command_line.h"

namespace ts {

// Works in one pass over the input, so the backslashes it adds are not escaped again: ".5-a"
// becomes "\&.5\-a".
std::string RoffEscaped(std::string_view text) {
  std::string escaped;
  bool lineStart = true;
  for (const char c : text) {
    // The added "\&" prints nothing, but it keeps roff from reading the line as a request. The
    // start of the text counts as a line start, since the caller may put it there.
    if (lineStart && (c == '.' || c == '\'')) escaped += "\\&";
    if (c == '\\') {
      escaped += "\\e";
    } else if (c == '-') {
      escaped += "\\-";
    } else {
      escaped += c;
    }
    lineStart = c == '\n';
  }
  return escaped;
}

// The fixed text does not go through RoffEscaped, because that would print its font changes and
// requests as words. Hyphens and backslashes added to it must be escaped by hand, and each request
// such as .TP needs a line of its own.
std::string ManPage(std::string_view version) {
  std::string page;
  page +=
      ".TH TIMESEEK 6 \"\" \"" + RoffEscaped("timeseek " + std::string(version)) + "\" \"Games\"\n";
  page +=
      ".SH NAME\n"
      "timeseek \\- drag time back and forth and find the objects in order\n"
      ".SH SYNOPSIS\n"
      ".B timeseek\n"
      "[\\fIoptions\\fR]\n"
      ".SH DESCRIPTION\n"
      "Timeseek is a puzzle game. Each level is a small diorama that a timeline moves "
      "through time: drag the time slider to move the scene backwards and forwards, pan and "
      "pinch\\-zoom the camera, and tap the objects that match the row of target pictures, "
      "in order.\n"
      ".PP\n"
      "Without options the game opens its window. Escape closes the settings screen or an "
      "advertisement, R restarts the level, M turns the sound on or off and F11 switches "
      "fullscreen.\n"
      ".SH OPTIONS\n"
      "A flag's value follows it, or follows an equals sign (\\fB\\-\\-level=3\\fR).\n";
  for (const FlagDescription& flag : FlagDescriptions()) {
    page += ".TP\n\\fB" + RoffEscaped(flag.name) + "\\fR";
    // A flag that takes no value gets no italic argument after its name.
    if (!flag.argument.empty()) page += " \\fI" + RoffEscaped(flag.argument) + "\\fR";
    page += "\n" + RoffEscaped(flag.help) + "\n";
  }
  page +=
      ".SH ENVIRONMENT\n"
      ".TP\n"
      ".B TIMESEEK_ASSETS\n"
      "the assets folder to read when \\fB\\-\\-assets\\fR is not given\n"
      ".TP\n"
      ".B XDG_DATA_HOME\n"
      "the save files are kept in its timeseek folder (default: ~/.local/share/timeseek)\n"
      ".SH FILES\n"
      ".TP\n"
      ".I /usr/share/games/timeseek\n"
      "the game's scenes, levels, pictures, sounds and texts\n"
      ".SH EXIT STATUS\n"
      "0 when the game ends normally, 1 when it fails while running (a screenshot that "
      "cannot be written), 2 for a wrong command line (the message says which flag and why).\n";
  return page;
}

}  // namespace ts
