// --share and --play as a shell runs them: a shipped level's code printed,
// the bot playing it from the code, the same for a made level's file, and a
// damaged code refused with status 2.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "share/base64_url.h"
#include "share/share_code.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct ProcessRun {
  // Stays -1 when the pipe cannot be opened, when pclose fails, or when the shell did not end by a
  // normal exit, so it matches no expected status.
  int status = -1;
  std::string out;  // standard output alone
  std::string err;  // standard error
};

// Within single quotes the shell takes everything literally except the quote itself. Each one
// therefore closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the program through a shell and waits for it to end. popen hands back only standard output,
// so standard error goes to a file in a scratch folder and is read afterwards, which keeps the two
// apart.
ProcessRun RunTimeseek(const std::vector<std::string>& arguments) {
  const testing::ScratchDir scratch;
  const std::string errFile = (scratch.path() / "stderr").string();
  std::string command = ShellQuoted(TIMESEEK_EXECUTABLE);
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  command += " 2>" + ShellQuoted(errFile);
  ProcessRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    // Appending by count, not as a C string, keeps zero bytes and does not need a terminator in
    // the buffer.
    run.out.append(buffer, count);
  }
  // pclose waits for the shell to finish, so the error file is complete when it is opened below.
  // The pipe is drained first; closing it early could cut off a program that is still writing.
  const int raw = ::pclose(pipe);
  // pclose returns a wait status, not the exit code, and WEXITSTATUS has a meaning only after
  // WIFEXITED has said yes.
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  if (std::FILE* err = std::fopen(errFile.c_str(), "r")) {
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, err)) > 0;) {
      run.err.append(buffer, count);
    }
    std::fclose(err);
  }
  return run;
}

// Without TIMESEEK_ASSETS the path is relative to the working directory, which the program started
// by the shell inherits.
std::string ShippedLevelFile(const std::string& name) {
  const char* assets = std::getenv("TIMESEEK_ASSETS");
  return std::string(assets != nullptr ? assets : "assets") + "/Level/" + name + ".json";
}

TEST(ShareFlags, TheBotPlaysAShippedLevelFromTheCodeThatShareGives) {
  const ProcessRun shared = RunTimeseek({"--share", ShippedLevelFile("Bakery")});
  ASSERT_EQ(shared.status, 0) << shared.err;
  ASSERT_FALSE(shared.out.empty());
  // The code is the first line of the output. Without a newline, find gives npos and the whole
  // output is taken.
  const std::string code = shared.out.substr(0, shared.out.find('\n'));
  // The count is rebuilt from the code just read, so this also fails if the printed line held
  // anything besides the code.
  EXPECT_THAT(shared.err, HasSubstr(std::to_string(code.size()) + " characters"));

  const testing::ScratchDir data;
  const ProcessRun played = RunTimeseek({"--headless", "--autoplay", "1", "--seed", "3",
                                         "--data-dir", data.path().string(), "--play", code});
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_THAT(played.out, HasSubstr("\"name\":\"Bakery\"")) << played.err;
  EXPECT_THAT(played.out, HasSubstr("\"targets\":3"));
}

// A level made in the editor, as the data folder's levels keep it: two kits
// to find, one of them moving on its keys.
constexpr const char* kMadeLevelFile = R"({"madeLevel": 2, "name": "Our farm",
  "ground": "grass", "backdrop": "day", "duration": 20,
  "objects": [
    {"id": "House1", "kit": "House", "position": [-2.5, 0, 0], "turn": 180},
    {"id": "Barn1", "kit": "House", "position": [2.5, 0, 0], "turn": 180, "keys": [
      {"time": 0, "position": [2.5, 0, 0], "turn": 180},
      {"time": 10, "position": [2, 0, 1], "turn": 200, "color": 3}]}],
  "targets": [{"object": "Barn1", "clue": {"en": "the red one", "zh": "红色的那个"}},
              {"object": "House1"}]})";

TEST(ShareFlags, TheBotPlaysAMadeLevelFromTheCodeThatShareGivesForItsFile) {
  const testing::ScratchDir scratch;
  const std::string file = (scratch.path() / "level1.json").string();
  if (std::FILE* out = std::fopen(file.c_str(), "w")) {
    std::fputs(kMadeLevelFile, out);
    // Closing flushes the buffered text; the program started next could otherwise read an empty or
    // partial file.
    std::fclose(out);
  }
  const ProcessRun shared = RunTimeseek({"--share", file});
  ASSERT_EQ(shared.status, 0) << shared.err;
  const std::string code = shared.out.substr(0, shared.out.find('\n'));
  const std::optional<std::vector<std::uint8_t>> bytes = DecodeBase64Url(code);
  // The emptiness check guards front() below, which has no meaning on an empty vector.
  ASSERT_TRUE(bytes && !bytes->empty()) << code;
  EXPECT_EQ(bytes->front(), kMadeLevelCodeVersion) << "the document alone, as SHARE codes it";

  const testing::ScratchDir data;
  const ProcessRun played = RunTimeseek({"--headless", "--autoplay", "1", "--seed", "3",
                                         "--data-dir", data.path().string(), "--play", code});
  EXPECT_EQ(played.status, 0) << played.err;
  // The level played is called MadeLevel, not "Our farm" as in the document. The two targets are
  // the entries for Barn1 and House1.
  EXPECT_THAT(played.out, HasSubstr("\"name\":\"MadeLevel\"")) << played.err;
  EXPECT_THAT(played.out, HasSubstr("\"targets\":2"));
}

struct BadShareRun {
  const char* name;
  std::vector<std::string> arguments;
  // The rows expect 2 for a code that is refused or flags that clash, and 1 for a file that cannot
  // be read.
  int status;
  const char* message;
};

class BadShareRuns : public ::testing::TestWithParam<BadShareRun> {};

TEST_P(BadShareRuns, ExitWithTheirStatusAndSayWhy) {
  const testing::ScratchDir data;
  std::vector<std::string> arguments = GetParam().arguments;
  // Each run gets a data folder of its own, put in front so that the rows list only the flags they
  // are about.
  arguments.insert(arguments.begin(), {"--data-dir", data.path().string()});
  const ProcessRun run = RunTimeseek(arguments);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_THAT(run.err, HasSubstr(GetParam().message));
  // The runs that succeed print the level's name in this form, so its absence shows that no result
  // was printed.
  EXPECT_THAT(run.out, Not(HasSubstr("\"name\""))) << "nothing was played";
}

// "CQAAAAAAAA" decodes to seven bytes, the first of them 9: C is 2 and Q is 16, giving 2 * 4 + 16
// / 16. The version must be judged before the rest, which is all zeros. In ShareWithPlay, status 2
// instead of 1 shows that the flags are checked before x.json is opened.
INSTANTIATE_TEST_SUITE_P(
    Table, BadShareRuns,
    ::testing::Values(BadShareRun{"DamagedCode",
                                  {"--headless", "--autoplay", "1", "--play", "AQ$$"},
                                  2,
                                  "This is not a level code"},
                      BadShareRun{"NewerVersion",
                                  {"--headless", "--autoplay", "1", "--play", "CQAAAAAAAA"},
                                  2,
                                  "newer Timeseek"},
                      BadShareRun{"MissingFile",
                                  {"--share", "/nonexistent/Level.json"},
                                  1,
                                  "/nonexistent/Level.json"},
                      BadShareRun{"ShareWithPlay",
                                  {"--share", "x.json", "--play", "AAAA"},
                                  2,
                                  "--share prints a code and exits"},
                      BadShareRun{"PlayWithLevel",
                                  {"--level", "2", "--play", "AAAA"},
                                  2,
                                  "--play does not go with --level"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
