// The executable's command line: accepted forms and the errors for bad ones.
#include "app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
        BadCommandLine{"ValueForASwitch", {"--headless=yes"}, "--headless takes no value"},
        BadCommandLine{"BackgroundWithoutValue",
                       {"--background"},
                       "--background needs a value: --background F:D"},
        BadCommandLine{"BackgroundOneNumber",
                       {"--background", "30"},
                       "--background takes F:D, two whole numbers with D of 1 or more, not '30'"},
        BadCommandLine{"BackgroundNoDuration", {"--background", "30:"}, "not '30:'"},
        BadCommandLine{"BackgroundNoStart", {"--background", ":20"}, "not ':20'"},
        BadCommandLine{"BackgroundZeroDuration", {"--background", "30:0"}, "not '30:0'"},
        BadCommandLine{"BackgroundNegativeStart", {"--background", "-1:5"}, "not '-1:5'"},
        BadCommandLine{"BackgroundNegativeDuration", {"--background=30:-5"}, "not '30:-5'"},
        BadCommandLine{"BackgroundWords", {"--background", "a:b"}, "not 'a:b'"},
        BadCommandLine{"BackgroundThreeNumbers", {"--background", "30:20:10"}, "not '30:20:10'"},
        BadCommandLine{"BackgroundTrailingJunk", {"--background", "30:20x"}, "not '30:20x'"},
        BadCommandLine{"BackgroundFraction", {"--background", "30:1.5"}, "not '30:1.5'"},
        BadCommandLine{"BackgroundOtherSeparator", {"--background", "30-20"}, "not '30-20'"},
        BadCommandLine{"BackgroundSpaces", {"--background", "30 : 20"}, "not '30 : 20'"},
        BadCommandLine{"BackgroundPlusSign", {"--background", "+30:20"}, "not '+30:20'"},
        BadCommandLine{"AdsFillOtherWord",
                       {"--ads-fill", "half"},
                       "--ads-fill takes none or full, not 'half'"},
        BadCommandLine{"AdsFillWithoutValue", {"--ads-fill"}, "--ads-fill needs a value"},
        BadCommandLine{"SizeWithoutCross", {"--size", "540"}, "--size takes WxH"},
        BadCommandLine{"SizeTooSmall", {"--size", "10x960"}, "not '10x960'"},
        BadCommandLine{"SizeTooLarge", {"--size", "540x9000"}, "not '540x9000'"},
        BadCommandLine{"SizeWords", {"--size", "wide"}, "not 'wide'"},
        BadCommandLine{"ScreenshotHeadless",
                       {"--screenshot", "a.png", "--headless"},
                       "cannot run --headless"},
        BadCommandLine{"ScreenshotAutoplay",
                       {"--screenshot", "a.png", "--autoplay", "1"},
                       "do not go together"},
        BadCommandLine{"EmptyScreenshot", {"--screenshot="}, "needs a file name"}),
    [](const auto& info) { return info.param.name; });

struct GoodBackground {
  const char* name;
  std::vector<std::string> arguments;
  BackgroundInterval expected;
};

class GoodBackgrounds : public ::testing::TestWithParam<GoodBackground> {};

TEST_P(GoodBackgrounds, AreRead) {
  const ParseResult result = ParseCommandLine(GetParam().arguments);
  ASSERT_EQ(result.error, "");
  ASSERT_TRUE(result.options.background.has_value());
  EXPECT_EQ(result.options.background->atFrame, GetParam().expected.atFrame);
  EXPECT_EQ(result.options.background->frames, GetParam().expected.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoodBackgrounds,
    ::testing::Values(
        GoodBackground{"SeparateValue", {"--background", "30:20"}, {30, 20}},
        GoodBackground{"InlineValue", {"--background=30:20"}, {30, 20}},
        GoodBackground{"FromTheFirstFrame", {"--background", "0:1"}, {0, 1}},
        GoodBackground{"WithFramesAndOffline",
                       {"--headless", "--frames", "120", "--background", "30:20", "--offline"},
                       {30, 20}},
        GoodBackground{"WithAutoplay", {"--autoplay", "2", "--background", "600:45"}, {600, 45}},
        GoodBackground{"LastOneWins", {"--background", "1:2", "--background", "7:8"}, {7, 8}},
        GoodBackground{"LargeNumbers",
                       {"--background", "9223372036854775807:9223372036854775807"},
                       {9223372036854775807ull, 9223372036854775807ull}}),
    [](const auto& info) { return info.param.name; });

TEST(CommandLine, ReadsTheScreenshotFlags) {
  const ParseResult result = ParseCommandLine(
      {"--screenshot", "shot.png", "--level", "Bakery", "--size=1080x1920", "--frames", "5"});
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.screenshot, "shot.png");
  EXPECT_EQ(result.options.level, "Bakery");
  EXPECT_EQ(result.options.size, (WindowSize{1080, 1920}));
  EXPECT_EQ(result.options.frames, 5);
}

TEST(CommandLine, NoBackgroundUnlessAsked) {
  const ParseResult result = ParseCommandLine({"--headless", "--frames", "10"});
  ASSERT_EQ(result.error, "");
  EXPECT_FALSE(result.options.background.has_value());
}

struct AdsFillCase {
  const char* name;
  std::vector<std::string> arguments;
  AdsFillOption expected;
};

class AdsFillFlag : public ::testing::TestWithParam<AdsFillCase> {};

TEST_P(AdsFillFlag, IsRead) {
  const ParseResult result = ParseCommandLine(GetParam().arguments);
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.adsFill, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsFillFlag,
    ::testing::Values(AdsFillCase{"NotGiven", {"--headless"}, AdsFillOption::kSettings},
                      AdsFillCase{"None", {"--ads-fill", "none"}, AdsFillOption::kNone},
                      AdsFillCase{"FullInline", {"--ads-fill=full"}, AdsFillOption::kFull}),
    [](const auto& info) { return info.param.name; });

TEST(CommandLine, HelpListsEveryFlag) {
  const std::string help = HelpText();
  for (const char* flag : {"--help", "--headless", "--frames N", "--data-dir DIR", "--assets DIR",
                           "--offline", "--background F:D", "--ads-fill none|full"}) {
    EXPECT_THAT(help, HasSubstr(flag));
  }
}

}  // namespace
}  // namespace ts
