// The executable as a player starts it: a second game on a data folder in use
// is refused before it touches anything, and a profile the player's account
// cannot read is left exactly as it is while the game plays on.
#include "app/game.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "profile/data_folder_lock.h"
#include "profile/player_setting.h"
#include "profile/save_store.h"
#include "support/engine_test.h"
#include "support/file_bytes.h"
#include "support/game_settings_file.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using Path = std::filesystem::path;

struct Finished {
  int status = -1;     // the exit status; -1 when it did not exit
  std::string output;  // standard output and error
};

// Runs a shell command line and waits for it.
Finished RunCommand(const std::string& command) {
  Finished run;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

std::string Quote(const Path& path) {
  return "'" + path.string() + "'";
}

std::string Game(const Path& data, int frames) {
  return Quote(TIMESEEK_EXECUTABLE) + " --headless --frames " + std::to_string(frames) +
         " --data-dir " + Quote(data);
}

TEST(GameExecutable, ASecondGameOnTheSameDataFolderSaysSoAndExitsWith1) {
  testing::ScratchDir scratch;
  const Path data = scratch.path() / "data";
  const DataFolderLock running(data);  // the first game
  ASSERT_EQ(running.state(), DataFolderLock::State::kHeld);

  const Finished second = RunCommand(Game(data, 1));
  EXPECT_EQ(second.status, 1);
  EXPECT_THAT(second.output, HasSubstr("already running with the data folder " + data.string()));
  for (const char* file : {"non", "pass", "ads_consent.json"}) {
    EXPECT_FALSE(std::filesystem::exists(data / file)) << file << ": written before the refusal";
  }
}

// The command that runs the rest of a command line as the unprivileged user,
// or empty when there is no way to (not root, or no tool for it).
std::string AsUnprivileged(const passwd& user) {
  if (::geteuid() != 0) return {};
  if (RunCommand("command -v setpriv").status == 0) {
    return "setpriv --reuid=" + std::to_string(user.pw_uid) +
           " --regid=" + std::to_string(user.pw_gid) + " --clear-groups ";
  }
  if (RunCommand("command -v runuser").status == 0) {
    return "runuser -u " + std::string(user.pw_name) + " -- ";
  }
  return {};
}

// Measured before the mend: the level-17 profile became "pass.damaged-1" and
// the game began again at level 0.
TEST(GameExecutable, AProfileThePlayerCannotReadIsLeftAsItIsAndTheGamePlaysOn) {
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user 'nobody' to run the game as";
  const std::string unprivileged = AsUnprivileged(*nobody);
  if (unprivileged.empty()) {
    GTEST_SKIP() << "needs root and setpriv or runuser to run the game as an unprivileged user";
  }
  testing::ScratchDir scratch;
  std::filesystem::permissions(scratch.path(), std::filesystem::perms::owner_all |
                                                   std::filesystem::perms::group_exec |
                                                   std::filesystem::perms::others_exec);
  const Path data = scratch.path() / "data";
  {
    PosixSaveFileSystem files;
    SaveStore store(data, files);
    const ProfileSettings pass = testing::Pass();
    store.Write("level", std::uint16_t{17}, PlayerSetting::kSecretFile, &pass);
    store.Write("accept", true, PlayerSetting::kPlainFile);
    store.Write("guide", std::uint8_t{5}, PlayerSetting::kPlainFile);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    ASSERT_EQ(::chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  ASSERT_EQ(::chown(data.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  const Path pass = data / PlayerSetting::kSecretFile;
  std::filesystem::permissions(pass, std::filesystem::perms::none);
  const std::string bytes = testing::Slurp(pass);

  const Finished run = RunCommand(unprivileged + Game(data, 120));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("ran 120 headless frames"));
  EXPECT_THAT(run.output, HasSubstr("'" + pass.string() + "' cannot be read (Permission denied)"));

  EXPECT_EQ(testing::Slurp(pass), bytes) << "untouched";
  EXPECT_EQ(std::filesystem::status(pass).permissions(), std::filesystem::perms::none);
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr(".damaged")));
    EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr("pass.")));
  }
}

}  // namespace
}  // namespace ts
