// The executable's command line: every flag, its help text and its parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ts {

struct CommandLine {
  bool help = false;
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  bool offline = false;
  std::optional<std::int64_t> autoplay;
  bool validateLevels = false;
  bool trace = false;
  std::optional<std::uint64_t> seed;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string HelpText();

}  // namespace ts
