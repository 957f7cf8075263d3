// The profile when its save files fail it: a file that cannot be read stays
// where it is and the game plays on; a write that fails at any step, at the
// profile load, at a completion or at the ad pacing's start, never stops what
// called it and tells the player once; a damaged file beside a complete
// leftover of an interrupted write is replaced by that leftover.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/ads_service.h"
#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/ui/canvas.h"
#include "profile/player_setting.h"
#include "profile/recorded_writes.h"
#include "profile/save_file_system.h"
#include "profile/save_files.h"
#include "profile/save_notice.h"
#include "profile/save_service.h"
#include "profile/save_store.h"
#include "support/captured_log.h"
#include "support/file_bytes.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Path = std::filesystem::path;
using testing::CaptureLog;
using testing::GameFixture;
using testing::Levels;
using testing::Put;
using testing::RecordWrites;
using testing::SaveFiles;
using testing::StoreAll;
using Profile = GameFixture::Profile;

constexpr int kFramesPerSecond = 60;  // GameSession::kFrameSeconds

// The steps of one save-store write that the system may fail.
enum class Step { kWriteNewFile, kMoveOldAside, kMoveNewIn, kFlushFolder };

// The real files, except that reads of one file, or one step of every write
// of one file, fail as the system fails them, while `armed`. The test keeps a
// plain pointer to it to arm and disarm it; the save service owns it.
class FailingFiles final : public SaveFileSystem {
 public:
  std::string file;  // "pass" or "non"
  bool armed = true;
  int readError = 0;  // errno of a failing read; 0: reads work
  std::optional<Step> failingStep;
  int failures = 0;

  std::string ReadFile(const Path& path) override {
    if (Hits(path, "") && readError != 0) {
      ++failures;
      throw SaveUnreadable(path.string() + ": cannot read: " + std::strerror(readError));
    }
    return real_.ReadFile(path);
  }
  void WriteFileDurably(const Path& path, std::string_view bytes) override {
    if (Hits(path, ".tmp") && failingStep == Step::kWriteNewFile) Fail(path, ENOSPC);
    real_.WriteFileDurably(path, bytes);
  }
  bool Exists(const Path& path) override { return real_.Exists(path); }
  void Remove(const Path& path) override { real_.Remove(path); }
  void Rename(const Path& from, const Path& to) override {
    if (Hits(from, "") && failingStep == Step::kMoveOldAside) Fail(from, EIO);
    if (Hits(from, ".tmp") && failingStep == Step::kMoveNewIn) Fail(from, EIO);
    real_.Rename(from, to);
    lastMovedTo_ = to.filename().string();
  }
  void SyncDirectory(const Path& directory) override {
    if (armed && lastMovedTo_ == file && failingStep == Step::kFlushFolder) Fail(directory, EIO);
    real_.SyncDirectory(directory);
  }
  void CreateDirectories(const Path& directory) override { real_.CreateDirectories(directory); }

 private:
  bool Hits(const Path& path, std::string_view suffix) const {
    return armed && path.filename().string() == file + std::string(suffix);
  }
  void Fail(const Path& path, int error) {
    ++failures;
    throw SaveError("cannot write " + path.string() + ": " + std::strerror(error));
  }

  PosixSaveFileSystem real_;
  std::string lastMovedTo_;
};

FailingFiles& InstallFailingFiles(GameFixture& game) {
  auto files = std::make_unique<FailingFiles>();
  FailingFiles& handle = *files;
  SaveService::Install(game.engine(), std::move(files));
  return handle;
}

SaveNotice& Notice(GameFixture& game) {
  SaveNotice* notice = FindSaveNotice(game.engine());
  if (notice == nullptr) throw std::logic_error("the game scene has no save notice");
  return *notice;
}

void ExpectNoticeSays(GameFixture& game, const std::string& reason) {
  SaveNotice& notice = Notice(game);
  EXPECT_TRUE(notice.shown());
  EXPECT_THAT(notice.message->text,
              AllOf(StartsWith("Progress cannot be saved: "), HasSubstr(reason)));
}

// --- A save file that cannot be read --------------------------------------------------

struct UnreadableCase {
  const char* name;
  const char* file;
  int error;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << c.name;
}

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

// The stored profile: level 2 in random order, terms accepted, tutorial done.
TEST_P(UnreadableFile, StaysUntouchedAndTheGamePlaysOnFromTheOtherFileAndTheDefaults) {
  const UnreadableCase& c = GetParam();
  GameFixture game(Levels(3), Profile::kNewPlayer);
  SaveFiles files(game.dataPath());
  StoreAll(files, 2, true, true, 5);
  const std::string bytes = files.Bytes(c.file);
  FailingFiles& failing = InstallFailingFiles(game);
  failing.file = c.file;
  failing.readError = c.error;
  const auto log = CaptureLog(game.engine());
  const auto writes = RecordWrites(game.engine());
  game.Start();
  game.Step(2 * kFramesPerSecond);

  EXPECT_EQ(files.Bytes(c.file), bytes) << "nothing wrote over it";
  for (const char* leftover : {".damaged-1", ".tmp", ".tmp.bak"}) {
    EXPECT_FALSE(files.Exists(std::string(c.file) + leftover)) << leftover;
  }
  for (const std::string& write : *writes) EXPECT_THAT(write, Not(StartsWith(c.file)));
  EXPECT_THAT(log->warnings, Contains(AllOf(HasSubstr("'" + files.PathOf(c.file).string() + "'"),
                                            HasSubstr(std::strerror(c.error)))));
  ExpectNoticeSays(game, std::strerror(c.error));

  PlayerSetting& profile = game.session().profile();
  const bool plainLost = c.file == std::string("non");
  EXPECT_EQ(profile.levelNum, plainLost ? 2 : 0);
  EXPECT_EQ(profile.isRandom, !plainLost);
  EXPECT_EQ(profile.isAccept, !plainLost);
  EXPECT_EQ(profile.guideNum, plainLost ? 0 : 5);
  ASSERT_NE(game.session().game().currentLevel, nullptr);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(),
            "Level" + std::to_string(profile.levelNum));
  EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableFile,
                         ::testing::Values(UnreadableCase{"PassNoPermission", "pass", EACCES},
                                           UnreadableCase{"PassIoError", "pass", EIO},
                                           UnreadableCase{"NonNoPermission", "non", EACCES},
                                           UnreadableCase{"NonIoError", "non", EIO}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A write that fails ---------------------------------------------------------------

enum class Moment { kProfileLoad, kCompletion, kAdsStart };

struct WriteFailureCase {
  std::string name;
  Moment moment;
  Step step;
};

void PrintTo(const WriteFailureCase& c, std::ostream* out) {
  *out << c.name;
}

class FailedWrite : public ::testing::TestWithParam<WriteFailureCase> {};

TEST_P(FailedWrite, FinishesWhatItWasPartOfAndTellsThePlayerOnce) {
  const WriteFailureCase& c = GetParam();
  GameFixture game(Levels(3), Profile::kNewPlayer);
  SaveFiles files(game.dataPath());
  files.PutSecret("level", std::uint16_t{0});
  if (c.moment == Moment::kProfileLoad) {
    // Terms not accepted yet, "random" and "guide" missing: the load writes
    // both into a file that is there, so every step of a replacing write runs.
    files.PutPlain("accept", false);
  } else {
    // Nothing covers the play area.
    files.PutPlain("accept", true);
    files.PutPlain("guide", std::uint8_t{5});
  }
  FailingFiles& failing = InstallFailingFiles(game);
  failing.file = c.moment == Moment::kProfileLoad ? "non" : "pass";
  failing.failingStep = c.step;
  failing.armed = c.moment != Moment::kCompletion;
  const auto log = CaptureLog(game.engine());
  game.Start();
  game.Step(2);
  PlayerSetting& profile = game.session().profile();
  GameManager& manager = game.session().game();

  switch (c.moment) {
    case Moment::kProfileLoad: {
      // The terms show, the guide starts and the gate listens.
      ASSERT_NE(profile.termsPanel(), nullptr);
      EXPECT_TRUE(profile.termsPanel()->activeInHierarchy());
      ASSERT_NE(profile.guidePanel(), nullptr);
      EXPECT_TRUE(profile.guidePanel()->gameObject().activeInHierarchy());
      game.session().headless().SetInternetReachability(NetworkReachability::kNotReachable);
      game.session().headless().QueuePause(true);
      game.Step();
      game.session().headless().QueuePause(false);
      game.Step();
      EXPECT_TRUE(profile.networkNotice()->enabled());
      EXPECT_EQ(failing.failures, 2);  // "random" and "guide"
      break;
    }
    case Moment::kCompletion: {
      failing.armed = true;
      game.Tap(game.ScreenPointOf("Mark0"));
      EXPECT_EQ(failing.failures, 1);
      EXPECT_TRUE(manager.result->activeSelf()) << "the result panel shows";
      EXPECT_FALSE(game.session().controller().isControl);
      EXPECT_EQ(profile.levelNum, 1);
      break;
    }
    case Moment::kAdsStart: {
      EXPECT_EQ(failing.failures, 1);  // "adTime"
      game.Step(kFramesPerSecond);
      EXPECT_EQ(AdsService::Of(game.engine()).bannerRequests(), 1) << "the banner timer ran";
      break;
    }
  }
  ExpectNoticeSays(game,
                   c.step == Step::kWriteNewFile ? std::strerror(ENOSPC) : std::strerror(EIO));
  const auto unsavedWarnings =
      std::count_if(log->warnings.begin(), log->warnings.end(),
                    [](const std::string& w) { return w.starts_with("progress cannot be saved"); });
  EXPECT_EQ(unsavedWarnings, failing.failures);
  EXPECT_TRUE(log->errors.empty()) << log->errors.front();

  // Closed, it stays closed for the run: the player is told once.
  Notice(game).Close();
  switch (c.moment) {
    case Moment::kProfileLoad:
      profile.SaveLevel();  // "guide" again, into the failing "non"
      break;
    case Moment::kCompletion:
      profile.SaveLevel();
      break;
    case Moment::kAdsStart:
      game.session().controller().gameObject().GetComponent<AdsManager>()->SaveAdTime(1);
      break;
  }
  EXPECT_GT(failing.failures, 1);
  EXPECT_FALSE(Notice(game).shown());

  // Once the disk takes writes again, the next write of a key holds the value
  // the game plays with.
  failing.armed = false;
  AdsManager& ads = *game.session().controller().gameObject().GetComponent<AdsManager>();
  switch (c.moment) {
    case Moment::kProfileLoad:
      profile.SaveLevel();
      EXPECT_EQ(files.Plain<std::uint8_t>("guide"), profile.guideNum);
      break;
    case Moment::kCompletion:
      profile.SaveLevel();
      EXPECT_EQ(files.Secret<std::uint16_t>("level"), profile.levelNum);
      break;
    case Moment::kAdsStart:
      ads.SaveAdTime(2);
      EXPECT_EQ(files.Secret<SaveDateTime>("adTime"), ads.nextAdTime);
      break;
  }
}

std::vector<WriteFailureCase> WriteFailureCases() {
  std::vector<WriteFailureCase> cases;
  const std::pair<Moment, const char*> moments[] = {{Moment::kProfileLoad, "ProfileLoad"},
                                                    {Moment::kCompletion, "Completion"},
                                                    {Moment::kAdsStart, "AdsStart"}};
  const std::pair<Step, const char*> steps[] = {{Step::kWriteNewFile, "WriteNewFile"},
                                                {Step::kMoveOldAside, "MoveOldAside"},
                                                {Step::kMoveNewIn, "MoveNewIn"},
                                                {Step::kFlushFolder, "FlushFolder"}};
  for (const auto& [moment, momentName] : moments) {
    for (const auto& [step, stepName] : steps) {
      cases.push_back({std::string(momentName) + stepName + "Fails", moment, step});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite, ::testing::ValuesIn(WriteFailureCases()),
                         [](const auto& info) { return info.param.name; });

// --- A damaged file beside a complete leftover ---------------------------------------

struct LeftoverCase {
  const char* name;
  const char* file;
  bool completeBackup;  // ".tmp.bak" holds the stored profile (else it is torn or absent)
  bool tornBackup;
  bool completeTemp;  // ".tmp" holds the stored profile
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
  *out << c.name;
}

class DamagedBesideLeftover : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(DamagedBesideLeftover, TheLeftoverIsTheProfile) {
  const LeftoverCase& c = GetParam();
  GameFixture game(Levels(4), Profile::kNewPlayer);
  SaveFiles files(game.dataPath());
  StoreAll(files, 3, true, true, 5);
  const std::string file = c.file;
  const std::string good = files.Bytes(file);
  if (c.completeBackup) Put(files.PathOf(file + ".tmp.bak"), good);
  if (c.tornBackup) Put(files.PathOf(file + ".tmp.bak"), good.substr(0, good.size() / 2));
  if (c.completeTemp) Put(files.PathOf(file + ".tmp"), good);
  Put(files.PathOf(file), std::string(48, '\x5a'));
  const auto log = CaptureLog(game.engine());
  game.Start();
  game.Step(2);

  PlayerSetting& profile = game.session().profile();
  EXPECT_EQ(profile.levelNum, 3);
  EXPECT_TRUE(profile.isRandom);
  EXPECT_TRUE(profile.isAccept);
  EXPECT_EQ(profile.guideNum, 5);
  EXPECT_EQ(files.Secret<std::uint16_t>("level"), 3) << "the files keep the stored profile";
  EXPECT_TRUE(files.Plain<bool>("accept"));
  EXPECT_EQ(files.Bytes(file + ".damaged-1"), std::string(48, '\x5a'));
  EXPECT_EQ(files.Exists(file + ".damaged-2"), c.tornBackup);
  EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBesideLeftover,
    ::testing::Values(LeftoverCase{"PassBesideItsBackup", "pass", true, false, false},
                      LeftoverCase{"NonBesideItsBackup", "non", true, false, false},
                      LeftoverCase{"PassBesideACompleteNewFile", "pass", false, false, true},
                      LeftoverCase{"NonBesideACompleteNewFile", "non", false, false, true},
                      LeftoverCase{"PassBesideATornBackupAndACompleteNewFile", "pass", false, true,
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
