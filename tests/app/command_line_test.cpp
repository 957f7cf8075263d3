// The executable's command line: accepted forms and the errors for bad ones,
// and the executable itself as a shell runs it: its exit status and what it
// says for wrong values, and --level in every mode.
#include "app/command_line.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "timeseek_version.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the command line at two depths. The first tests call the parser directly and compare the
// options or the error text it returns, mostly from tables of named cases. The later ones start
// the built executable through a shell and judge its exit status and its combined output, which
// also covers values that only the level catalogue can refuse. A new flag or limit usually needs a
// case for its accepted form and one for its refusal.
TEST(CommandLine, ReadsEveryFlag) {
  const ParseResult result = ParseCommandLine(
      {"--headless", "--frames", "20000", "--data-dir=/tmp/saves", "--assets", "a", "--offline"});
  // An empty error is the sign of success. The assertion stops the test, so the options are not
  // judged after a refused line.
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
  // Only a part of the message has to match, so a case can give the full sentence once and its
  // neighbours just the quoted value.
  EXPECT_THAT(ParseCommandLine(GetParam().arguments).error, HasSubstr(GetParam().message));
}

// The large numbers sit just past a limit. 9223372036854775808 is 2^63, one more than a signed
// 64-bit number holds, and 18446744073709551616 is 2^64, one more than an unsigned one holds.
// 4294967836 is 2^32 + 540: cut to 32 bits it would become 540, a width within 64 to 8192, so only
// a check made before narrowing refuses it. The cases with a minus sign expect the value to be
// quoted back, so "-5" after --frames counts as its value and not as a missing one.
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
        BadCommandLine{
            "ScreenshotHeadless", {"--screenshot", "a.png", "--headless"}, "cannot run --headless"},
        BadCommandLine{"ScreenshotAutoplay",
                       {"--screenshot", "a.png", "--autoplay", "1"},
                       "do not go together"},
        BadCommandLine{"EmptyScreenshot", {"--screenshot="}, "needs a file name"},
        // The checker's options mean nothing to a game that plays.
        BadCommandLine{"ReportWithoutChecker",
                       {"--headless", "--report"},
                       "--report goes with --validate-levels only"},
        BadCommandLine{"DenseWithoutChecker",
                       {"--autoplay", "1", "--dense"},
                       "--dense goes with --validate-levels only"},
        // Past the range of what the game counts in: refused, never wrapped.
        BadCommandLine{"AutoplayPastInt",
                       {"--autoplay", "4294967296"},
                       "--autoplay takes a whole number from 1 to 2147483647, not '4294967296'"},
        BadCommandLine{"AutoplayNone", {"--autoplay", "0"}, "--autoplay takes"},
        BadCommandLine{
            "FramesPast64Bits", {"--frames", "9223372036854775808"}, "not '9223372036854775808'"},
        BadCommandLine{"SeedPast64Bits",
                       {"--seed", "18446744073709551616"},
                       "--seed takes a whole number of 0 or more, not '18446744073709551616'"},
        BadCommandLine{"SeedNegative", {"--seed", "-1"}, "--seed takes"},
        BadCommandLine{"BackgroundStartPast64Bits",
                       {"--background", "9223372036854775808:1"},
                       "not '9223372036854775808:1'"},
        BadCommandLine{"BackgroundLengthPast64Bits",
                       {"--background", "0:9223372036854775808"},
                       "not '0:9223372036854775808'"},
        BadCommandLine{"SizeWrappingTo540",
                       {"--size", "4294967836x960"},
                       "--size takes WxH, two whole numbers from 64 to 8192 (like 540x960), not "
                       "'4294967836x960'"},
        BadCommandLine{"SizeNegativeZero", {"--size", "-0x960"}, "not '-0x960'"},
        // An empty name names nothing.
        BadCommandLine{"EmptyDataDir", {"--data-dir", ""}, "--data-dir needs a folder, not ''"},
        BadCommandLine{"EmptyDataDirInline", {"--data-dir="}, "--data-dir needs a folder"},
        BadCommandLine{"EmptyAssets", {"--assets", ""}, "--assets needs a folder, not ''"},
        BadCommandLine{"EmptyLevel", {"--level="}, "--level needs a level name or number"}),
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
  // Reading through an empty optional is undefined, so the test has to stop here if no interval
  // was stored.
  ASSERT_TRUE(result.options.background.has_value());
  EXPECT_EQ(result.options.background->atFrame, GetParam().expected.atFrame);
  EXPECT_EQ(result.options.background->frames, GetParam().expected.frames);
}

// These mark the accepted side of the limits: the start may be 0 while the length must be at least
// 1, and both may be as large as 2^63 - 1, one less than the number refused above. A repeated flag
// is no error; of 1:2 and 7:8 the later one is kept whole.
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
  // The parentheses are needed: the preprocessor does not treat braces as grouping, so the comma
  // between the two numbers would otherwise split the macro's arguments.
  EXPECT_EQ(result.options.size, (WindowSize{1080, 1920}));
  EXPECT_EQ(result.options.frames, 5);
}

// Both ends of a range belong to it. 2147483647 is the largest 32-bit int, the seed is 2^64 - 1
// and the frame count 2^63 - 1; the size takes the lower end, 64, for its width and the upper end,
// 8192, for its height.
TEST(CommandLine, TakesEachRangeToItsEnds) {
  const ParseResult result =
      ParseCommandLine({"--autoplay", "2147483647", "--seed", "18446744073709551615", "--frames",
                        "9223372036854775807", "--size", "64x8192"});
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.autoplay, 2147483647);
  EXPECT_EQ(result.options.seed, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(result.options.frames, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(result.options.size, (WindowSize{64, 8192}));
}

TEST(CommandLine, NoBackgroundUnlessAsked) {
  const ParseResult result = ParseCommandLine({"--headless", "--frames", "10"});
  ASSERT_EQ(result.error, "");
  EXPECT_FALSE(result.options.background.has_value());
}

struct AdsFillCase {
  const char* name;
  std::vector<std::string> arguments;
  // Three outcomes are told apart: a line without the flag gives kSettings, which is not the same
  // as asking for none.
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

TEST(CommandLine, ReadsTheVersionFlag) {
  const ParseResult result = ParseCommandLine({"--version"});
  ASSERT_EQ(result.error, "");
  EXPECT_TRUE(result.options.version);
  EXPECT_EQ(VersionText(), "timeseek " + std::string(kGameVersion));
  // A switch refuses an inline value, even one that could be read as "on".
  EXPECT_EQ(ParseCommandLine({"--version=1"}).error, "--version takes no value");
}

TEST(CommandLine, HelpListsEveryFlag) {
  const std::string help = HelpText();
  for (const char* flag :
       {"--help", "--version", "--headless", "--frames N", "--data-dir DIR", "--assets DIR",
        "--offline", "--background F:D", "--ads-fill none|full"}) {
    // Flags that take a value are looked up together with their placeholder, so the help has to
    // show the form of the value too.
    EXPECT_THAT(help, HasSubstr(flag));
  }
}

// --- The executable ------------------------------------------------------------

struct ProcessRun {
  int status = -1;     // the exit status; -1 when the process did not exit by itself
  std::string output;  // standard output and standard error together
};

// Makes one shell word of any text. Inside single quotes the shell takes every character as it
// stands except the quote itself, so a quote closes the word, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'. Empty text becomes '', which keeps an empty argument in place
// instead of letting it vanish.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the game's executable with `arguments`, each "{data}" in them replaced
// by a fresh folder, so that no run touches a real profile.
ProcessRun RunTimeseek(std::vector<std::string> arguments) {
  // Lives until the function returns, and pclose waits for the process before that, so the folder
  // object outlasts the run.
  const testing::ScratchDir data;
  std::string command = ShellQuoted(TIMESEEK_EXECUTABLE);
  for (std::string& argument : arguments) {
    if (const auto at = argument.find("{data}"); at != std::string::npos) {
      // 6 is the length of "{data}". The argument is searched once, so it should hold the
      // placeholder no more than once.
      argument.replace(at, 6, data.path().string());
    }
    command += " " + ShellQuoted(argument);
  }
  // popen with "r" reads standard output only, so error messages reach the pipe through this
  // redirection. It is added unquoted, since the shell itself must act on it.
  command += " 2>&1";
  ProcessRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  // The status stays -1 here, so a run that could not start fails every test that expects an exit
  // status.
  if (pipe == nullptr) return run;
  char buffer[4096];
  // Reads to the end before pclose, since a process with much to say would otherwise find its pipe
  // full or closed. The buffer has no terminating zero, so each block is appended by its count.
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    run.output.append(buffer, count);
  }
  const int raw = ::pclose(pipe);
  // pclose returns a wait status, not the exit status: an exit with 2 has to be taken out with
  // WEXITSTATUS, which has a meaning only when WIFEXITED holds. In other cases the status stays
  // -1.
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  return run;
}

struct WrongValue {
  const char* name;
  std::vector<std::string> arguments;
  const char* message;
};

class WrongValues : public ::testing::TestWithParam<WrongValue> {};

// Status 2, as for any bad command line, and the flag and the value named.
TEST_P(WrongValues, ExitWith2NamingTheFlagAndTheValue) {
  const ProcessRun run = RunTimeseek(GetParam().arguments);
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_THAT(run.output, HasSubstr(GetParam().message));
  EXPECT_THAT(run.output, Not(HasSubstr("played"))) << "nothing is played";
}

// The first four are refused from the words alone, the last four need the catalogue. 0 and 31 lie
// just outside 1 to 30, and 4294967297 is 2^32 + 1, which would become the valid level 1 if cut to
// 32 bits. The empty folder name also relies on the quoting to arrive as an argument of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongValues,
    ::testing::Values(
        WrongValue{"AutoplayPastInt",
                   {"--autoplay", "4294967296", "--data-dir", "{data}"},
                   "--autoplay takes a whole number from 1 to 2147483647, not '4294967296'"},
        WrongValue{"SeedPast64Bits",
                   {"--headless", "--seed", "18446744073709551616", "--data-dir", "{data}"},
                   "not '18446744073709551616'"},
        WrongValue{"EmptyDataDir",
                   {"--headless", "--frames", "1", "--data-dir", ""},
                   "--data-dir needs a folder, not ''"},
        WrongValue{"EmptyAssets",
                   {"--headless", "--assets=", "--data-dir", "{data}"},
                   "--assets needs a folder, not ''"},
        // Numbers that only the catalogue can refuse.
        WrongValue{"HeadlessLevelWrappingTo1",
                   {"--headless", "--frames", "1", "--level", "4294967297", "--data-dir", "{data}"},
                   "--level '4294967297' is neither a level of the catalogue nor a number from 1 "
                   "to 30"},
        WrongValue{"HeadlessLevelZero",
                   {"--headless", "--frames", "1", "--level", "0", "--data-dir", "{data}"},
                   "--level '0' is neither"},
        WrongValue{"AutoplayUnknownLevel",
                   {"--autoplay", "1", "--level", "Nowhere", "--data-dir", "{data}"},
                   "--level 'Nowhere' is neither"},
        WrongValue{"CheckerUnknownLevel",
                   {"--validate-levels", "--level", "31"},
                   "--level '31' is neither"}),
    [](const auto& info) { return info.param.name; });

TEST(Executable, PrintsItsVersionAndExits) {
  const ProcessRun run = RunTimeseek({"--version"});
  EXPECT_EQ(run.status, 0);
  // The whole output is compared, standard error included, so a stray warning fails this too. The
  // line break comes from the executable; VersionText has none.
  EXPECT_EQ(run.output, "timeseek " + std::string(kGameVersion) + "\n");
}

// The parser test above shows that this seed is read; this one shows that a game also starts and
// runs a frame with it.
TEST(Executable, TakesTheLargestSeed) {
  const ProcessRun run = RunTimeseek(
      {"--headless", "--frames", "1", "--seed", "18446744073709551615", "--data-dir", "{data}"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("ran 1 headless frames"));
}

// --level in the modes without a window (the window's is in the desktop tests).
TEST(Executable, StartsEveryModeAtTheLevelAsked) {
  const ProcessRun headless = RunTimeseek(
      {"--headless", "--frames", "1", "--level", "5", "--trace", "--data-dir", "{data}"});
  EXPECT_EQ(headless.status, 0) << headless.output;
  // --level counts from 1 and the output from 0, so level 5 is reported as 4.
  EXPECT_THAT(headless.output, HasSubstr(R"("event":"level built","level":4,)"));

  const ProcessRun autoplay =
      RunTimeseek({"--autoplay", "1", "--level", "TrainStation", "--data-dir", "{data}"});
  EXPECT_EQ(autoplay.status, 0) << autoplay.output;
  // A name needs no such shift: TrainStation has index 5 in the output, and would be number 6 on
  // the command line.
  EXPECT_THAT(autoplay.output, HasSubstr(R"({"level":5,"name":"TrainStation",)"));
  EXPECT_THAT(autoplay.output, HasSubstr("played 1 levels"));

  const ProcessRun checker = RunTimeseek({"--validate-levels", "--level", "TrainStation"});
  EXPECT_EQ(checker.status, 0) << checker.output;
  // One level checked means that the flag narrows the checker to the level asked, and the short
  // list is not counted as a fault.
  EXPECT_THAT(checker.output, HasSubstr("1 level checked, 0 faults"));

  const ProcessRun report =
      RunTimeseek({"--validate-levels", "--report", "--level", "TrainStation"});
  EXPECT_EQ(report.status, 0) << report.output;
  EXPECT_THAT(report.output, HasSubstr(R"({"level":5,"name":"TrainStation","objects":)"));
  // The level before it must be absent, so a report that merely includes the level asked among
  // others fails.
  EXPECT_THAT(report.output, Not(HasSubstr(R"({"level":4,)")));
  EXPECT_THAT(report.output, HasSubstr(R"({"level":5,"target":0,"lookalikes":)"));
}

// The frames of --background count from where play at that level starts.
TEST(Executable, CountsBackgroundFramesFromTheLevelAsked) {
  // 0:2 puts the game in the background at the first counted frame for two frames, well within the
  // ten that are run. The trace is what makes the halt visible in the output.
  const ProcessRun run =
      RunTimeseek({"--headless", "--frames", "10", "--level", "3", "--background", "0:2",
                   "--offline", "--trace", "--data-dir", "{data}"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr(R"("event":"gate halted")"));
}

}  // namespace
}  // namespace ts
