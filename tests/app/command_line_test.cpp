// The executable's command line: accepted forms and the errors for bad ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace ts {
namespace {

using ::testing::HasSubstr;

TEST(CommandLine, ReadsEveryFlag) {
  const ParseResult result = ParseCommandLine(
      {"--headless", "--frames", "20000", "--data-dir=/tmp/saves", "--assets", "a", "--offline"});
  ASSERT_EQ(result.error, "");
  EXPECT_TRUE(result.options.headless);
  EXPECT_EQ(result.options.frames, 20000);
  EXPECT_EQ(result.options.dataDir, "/tmp/saves");
  EXPECT_EQ(result.options.assetsDir, "a");
  EXPECT_TRUE(result.options.offline);
  EXPECT_FALSE(result.options.help);
}

struct BadCommandLine {
  const char* name;
  std::vector<std::string> arguments;
  const char* message;
};

class BadCommandLines : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLines, AreRefusedWithAClearMessage) {
  EXPECT_THAT(ParseCommandLine(GetParam().arguments).error, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLines,
    ::testing::Values(
        BadCommandLine{"UnknownFlag", {"--fast"}, "unknown option '--fast' (see --help)"},
        BadCommandLine{"BareWord", {"level3"}, "unknown option 'level3'"},
        BadCommandLine{"MissingValue", {"--frames"}, "--frames needs a value: --frames N"},
        BadCommandLine{"NotANumber", {"--frames", "ten"}, "whole number of 0 or more, not 'ten'"},
        BadCommandLine{"Negative", {"--frames", "-5"}, "not '-5'"},
        BadCommandLine{"TrailingJunk", {"--frames=10x"}, "not '10x'"},
        BadCommandLine{"ValueForASwitch", {"--headless=yes"}, "--headless takes no value"}),
    [](const auto& info) { return info.param.name; });

TEST(CommandLine, HelpListsEveryFlag) {
  const std::string help = HelpText();
  for (const char* flag : {"--help", "--headless", "--frames N", "--data-dir DIR", "--assets DIR",
                           "--offline"}) {
    EXPECT_THAT(help, HasSubstr(flag));
  }
}

}  // namespace
}  // namespace ts
