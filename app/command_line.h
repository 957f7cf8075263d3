// The executable's command line: every flag, its help text and its parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

// --background F:D: the game goes to the background when F frames have run
// (so F = 0 is the first frame) and comes back D frames later.
struct BackgroundInterval {
  std::uint64_t atFrame = 0;
  std::uint64_t frames = 1;  // 1 or more
  bool operator==(const BackgroundInterval&) const = default;
};

// --ads-fill: advertisements always or never fill, instead of the settings' rate.
enum class AdsFillOption { kSettings, kNone, kFull };

// --size WxH: the window's size in window coordinates.
struct WindowSize {
  int width = 540;
  int height = 960;
  bool operator==(const WindowSize&) const = default;
};

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  bool offline = false;
  std::optional<int> autoplay;  // levels, 1 or more
  bool validateLevels = false;
  bool report = false;  // with validateLevels: the levels' figures as JSON lines
  bool dense = false;   // with validateLevels: the dense scenes' rules too
  bool trace = false;
  std::optional<std::uint64_t> seed;
  std::optional<BackgroundInterval> background;
  AdsFillOption adsFill = AdsFillOption::kSettings;
  std::optional<std::string> screenshot;  // PNG file
  std::optional<std::string> level;       // a catalogue name or a number from 1
  std::optional<WindowSize> size;
  std::optional<std::string> share;  // a level file whose share code to print
  std::optional<std::string> play;   // a share code to play
};

// A value of the command line that only the game's content can refuse (a
// --level that names no level of the catalogue). The executable exits with
// the status of a bad command line.
class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line is good
};

// One flag as --help and the manual page describe it.
struct FlagDescription {
  std::string_view name;      // "--level"
  std::string_view argument;  // "L"; empty for flags without a value
  std::string_view help;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::vector<FlagDescription> FlagDescriptions();
std::string HelpText();
std::string VersionText();  // "timeseek 1.2.3"

}  // namespace ts
