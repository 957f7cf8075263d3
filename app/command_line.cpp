/*
 * Turns the argument list into a CommandLine, or into one sentence that says what is wrong with
 * it. A single table holds each flag's name, value placeholder, help line and the function that
 * stores its value; parsing, the help text and the flag descriptions all read that table, so they
 * cannot drift apart. Flags are applied from left to right and the first error ends the parse.
 * Rules about flags that belong together are checked only after the whole line has been read, so
 * the order on the line does not affect them.
 */
#include "app/command_line.h"

#include <functional>
#include <limits>

#include "app/whole_number.h"
#include "timeseek_version.h"

namespace ts {
namespace {

// apply receives the value, or an empty string for a flag that takes none, and writes it into the
// options. An empty return means success.
struct Flag {
  const char* name;
  const char* argument;  // null for flags without a value
  const char* help;
  std::function<std::string(CommandLine&, const std::string&)> apply;  // returns an error
};

// For an int from 1 with the default maximum this gives "a whole number from 1 to 2147483647"; for
// a 64-bit field from 0 it gives "a whole number of 0 or more".
template <class Number>
std::string RangeText(Number min, Number max) {
  // A 64-bit end is out of any run's reach and not worth spelling out.
  if (sizeof(Number) >= 8 && max == std::numeric_limits<Number>::max()) {
    return "a whole number of " + std::to_string(min) + " or more";
  }
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

// Number comes from the option's field, so the field's type sets the default upper limit. min
// takes part in the deduction too: a plain 1 fits an optional<int>, but would not compile against
// a 64-bit field without a cast. out is written only when the text parses.
template <class Number>
std::string ParseNumber(const std::string& text, std::optional<Number>& out, const char* flag,
                        Number min = 0, Number max = std::numeric_limits<Number>::max()) {
  const std::optional<Number> value = ParseWhole(text, min, max);
  if (!value) return std::string(flag) + " takes " + RangeText(min, max) + ", not '" + text + "'";
  out = value;
  return {};
}

// "F:D", two whole numbers with D of 1 or more. Each stays within the signed
// 64-bit range, so that F + D, the frame of the return, cannot overflow.
std::string ParseBackground(const std::string& text, std::optional<BackgroundInterval>& out) {
  const std::string fault =
      "--background takes F:D, two whole numbers with D of 1 or more, not '" + text + "'";
  const auto colon = text.find(':');
  if (colon == std::string::npos) return fault;
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  const auto at = ParseWhole<std::int64_t>(text.substr(0, colon), 0, kLargest);
  const auto frames = ParseWhole<std::int64_t>(text.substr(colon + 1), 1, kLargest);
  if (!at || !frames) return fault;
  // Both values are known to be non-negative here, so the casts keep them. Even two values at the
  // signed maximum add up to 2^64 - 2, which still fits the unsigned type. With 120:60 the game
  // leaves at frame 120 and returns at 180.
  out = BackgroundInterval{static_cast<std::uint64_t>(*at), static_cast<std::uint64_t>(*frames)};
  return {};
}

// "WxH", each from 64 to 8192.
std::string ParseSize(const std::string& text, std::optional<WindowSize>& out) {
  const std::string fault =
      "--size takes WxH, two whole numbers from 64 to 8192 (like 540x960), not '" + text + "'";
  // Only a lower-case x separates the two numbers, so 540X960 is refused.
  const auto cross = text.find('x');
  if (cross == std::string::npos) return fault;
  const auto width = ParseWhole(text.substr(0, cross), 64, 8192);
  const auto height = ParseWhole(text.substr(cross + 1), 64, 8192);
  if (!width || !height) return fault;
  out = WindowSize{*width, *height};
  return {};
}

// A file, folder or level name; an empty one names nothing.
std::string ParseName(const std::string& text, std::optional<std::string>& out, const char* flag,
                      const char* what) {
  // An empty value can arrive as an empty argument or through the inline form, as in "--level=".
  if (text.empty()) return std::string(flag) + " needs " + what + ", not ''";
  out = text;
  return {};
}

// Built on the first call and kept until the program ends, so pointers to its entries stay valid.
// The order of the entries is the order of the help text.
const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags{
      {"--help", nullptr, "show this help and exit",
       [](CommandLine& o, const std::string&) {
         o.help = true;
         // The type is spelled out because a lambda without a declared return type cannot deduce
         // one from empty braces.
         return std::string();
       }},
      {"--version", nullptr, "print the game's version and exit",
       [](CommandLine& o, const std::string&) {
         o.version = true;
         return std::string();
       }},
      {"--headless", nullptr, "run without a window, sound or real input",
       [](CommandLine& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--screenshot", "FILE",
       "render the game offscreen, write the last frame to FILE (PNG) and exit",
       [](CommandLine& o, const std::string& v) {
         return ParseName(v, o.screenshot, "--screenshot", "a file name");
       }},
      {"--level", "L", "start at level L: its name in the catalogue or its number from 1",
       [](CommandLine& o, const std::string& v) {
         return ParseName(v, o.level, "--level", "a level name or number");
       }},
      {"--share", "FILE",
       "print the share code of the level file FILE (or of a made level's file in the data "
       "folder's levels) and exit",
       [](CommandLine& o, const std::string& v) {
         return ParseName(v, o.share, "--share", "a level file");
       }},
      {"--play", "CODE",
       "play the level of the share code CODE (with --autoplay: the bot plays it)",
       [](CommandLine& o, const std::string& v) {
         return ParseName(v, o.play, "--play", "a share code");
       }},
      {"--size", "WxH", "the window's size (default 540x960)",
       [](CommandLine& o, const std::string& v) { return ParseSize(v, o.size); }},
      {"--frames", "N", "run N frames (of 1/60 s) and exit (--screenshot: default 60)",
       [](CommandLine& o, const std::string& v) { return ParseNumber(v, o.frames, "--frames"); }},
      {"--data-dir", "DIR", "keep the save files in DIR (default: $XDG_DATA_HOME/timeseek)",
       [](CommandLine& o, const std::string& v) {
         return ParseName(v, o.dataDir, "--data-dir", "a folder");
       }},
      {"--assets", "DIR", "read the game's assets from DIR (default: the built-in assets)",
       [](CommandLine& o, const std::string& v) {
         return ParseName(v, o.assetsDir, "--assets", "a folder");
       }},
      {"--offline", nullptr, "report the internet as not reachable",
       [](CommandLine& o, const std::string&) {
         o.offline = true;
         return std::string();
       }},
      {"--autoplay", "N", "let the bot play N levels headless, one JSON line per level",
       [](CommandLine& o, const std::string& v) {
         // The bot's run implies --headless, which CheckCombination then sees as if it had been
         // typed.
         o.headless = true;
         return ParseNumber(v, o.autoplay, "--autoplay", 1);
       }},
      {"--validate-levels", nullptr,
       "check every level of the catalogue (with --level: that one) and exit",
       [](CommandLine& o, const std::string&) {
         o.validateLevels = true;
         return std::string();
       }},
      {"--report", nullptr,
       "with --validate-levels: print each level's figures (objects, movers, difficulty) and "
       "each target's (lookalikes, findable, widestDip, closestDip) as JSON lines",
       [](CommandLine& o, const std::string&) {
         o.report = true;
         return std::string();
       }},
      {"--dense", nullptr,
       "with --validate-levels: also require dense scenes: every target 48 dip at the closest "
       "zoom, the median one at most 40 at the widest view, look-alikes, targets found only at "
       "some moments, 150/300/500 objects, 8 movers and a rising difficulty",
       [](CommandLine& o, const std::string&) {
         o.dense = true;
         return std::string();
       }},
      {"--trace", nullptr, "print one JSON line per game event to standard error",
       [](CommandLine& o, const std::string&) {
         o.trace = true;
         return std::string();
       }},
      {"--seed", "S", "seed the game's random source (a whole number)",
       [](CommandLine& o, const std::string& v) { return ParseNumber(v, o.seed, "--seed"); }},
      {"--background", "F:D",
       "headless: go to the background after F frames, come back D frames later (D >= 1)",
       [](CommandLine& o, const std::string& v) {
         // This implies --headless as well, so together with --screenshot it is refused by the
         // headless rule in CheckCombination.
         o.headless = true;
         return ParseBackground(v, o.background);
       }},
      {"--ads-fill", "none|full",
       "advertisements never or always load (default: the settings' fill rate)",
       [](CommandLine& o, const std::string& v) {
         // kSettings has no spelling here: it is the value that remains when the flag is absent.
         if (v == "none") {
           o.adsFill = AdsFillOption::kNone;
         } else if (v == "full") {
           o.adsFill = AdsFillOption::kFull;
         } else {
           return "--ads-fill takes none or full, not '" + v + "'";
         }
         return std::string();
       }},
  };
  return flags;
}

}  // namespace

namespace {

// Flags that only make sense together.
std::string CheckCombination(const CommandLine& options) {
  // The rules are tried from top to bottom and the first one broken supplies the message, so the
  // more specific ones must stand above the general ones.
  if (options.screenshot && options.validateLevels) {
    return "--screenshot and --validate-levels do not go together";
  }
  if (options.report && !options.validateLevels) {
    return "--report goes with --validate-levels only";
  }
  if (options.dense && !options.validateLevels) {
    return "--dense goes with --validate-levels only";
  }
  // Must come before the headless rule below. --autoplay sets headless too, and that rule would
  // name a flag the user may not have typed.
  if (options.screenshot && options.autoplay) {
    return "--screenshot and --autoplay do not go together";
  }
  if (options.share && (options.play || options.validateLevels || options.autoplay ||
                        options.screenshot || options.level)) {
    return "--share prints a code and exits: it goes with no other mode";
  }
  if (options.play && (options.level || options.validateLevels)) {
    return "--play does not go with --level or --validate-levels";
  }
  // --play without --autoplay passes, and so does --autoplay 1, while --autoplay 3 is refused.
  if (options.play && options.autoplay && *options.autoplay != 1) {
    return "--play holds one level: it goes with --autoplay 1 only";
  }
  if (options.screenshot && options.headless) {
    return "--screenshot draws the game and cannot run --headless";
  }
  return {};
}

}  // namespace

// A repeated flag is applied again, so the last one wins: --frames 10 --frames 20 leaves 20. After
// an error the options hold whatever was read up to that point, so a caller must look at error
// first.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  ParseResult result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::string value;
    bool hasInlineValue = false;
    // Only the first equals sign splits, so --play=ab=c gives the value ab=c. An argument that
    // does not begin with two dashes stays whole and then matches no flag.
    if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      hasInlineValue = true;
    }
    const Flag* flag = nullptr;
    for (const Flag& candidate : Flags()) {
      // Names must match in full; a shortened flag counts as unknown.
      if (name == candidate.name) flag = &candidate;
    }
    if (flag == nullptr) {
      result.error = "unknown option '" + arguments[i] + "' (see --help)";
      return result;
    }
    // The next argument is taken as the value whatever it looks like: "--data-dir --offline" names
    // a folder called --offline and does not set the offline flag.
    if (flag->argument != nullptr && !hasInlineValue) {
      if (i + 1 >= arguments.size()) {
        result.error = name + " needs a value: " + name + " " + flag->argument;
        return result;
      }
      // Moving i on here keeps the loop from reading the value as a flag.
      value = arguments[++i];
    } else if (flag->argument == nullptr && hasInlineValue) {
      result.error = name + " takes no value";
      return result;
    }
    if (std::string error = flag->apply(result.options, value); !error.empty()) {
      result.error = error;
      return result;
    }
  }
  result.error = CheckCombination(result.options);
  return result;
}

std::vector<FlagDescription> FlagDescriptions() {
  std::vector<FlagDescription> descriptions;
  for (const Flag& flag : Flags()) {
    // A missing argument becomes an empty string because a string_view must not be built from a
    // null pointer. The views point at string literals in the table, so they outlive the returned
    // vector.
    descriptions.push_back({flag.name, flag.argument != nullptr ? flag.argument : "", flag.help});
  }
  return descriptions;
}

std::string VersionText() {
  return "timeseek " + std::string(kGameVersion);
}

std::string HelpText() {
  std::string text =
      "Usage: timeseek [options]\n"
      "Timeseek: drag time back and forth and find the objects in order.\n\n"
      "Options:\n";
  for (const FlagDescription& flag : FlagDescriptions()) {
    std::string left = "  " + std::string(flag.name);
    if (!flag.argument.empty()) left += " " + std::string(flag.argument);
    // Pads the left column to 20 characters without cutting longer entries. "  --data-dir DIR" has
    // 16 and gains four spaces; "  --ads-fill none|full" has 22 and pushes its help text to the
    // right.
    if (left.size() < 20) left.resize(20, ' ');
    text += left + " " + std::string(flag.help) + "\n";
  }
  return text;
}

}  // namespace ts
