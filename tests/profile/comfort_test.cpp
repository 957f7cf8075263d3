// The comfort choices kept with the profile: each toggle is written into the
// plain file at once under its own key and comes back at the next launch; a
// profile without those keys (an older save, a first run) starts from the
// defaults, with reduced motion as the system asks, and the load writes none
// of them.
#include "profile/comfort.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/rect_transform.h"
#include "profile/player_setting.h"
#include "profile/save_file_system.h"
#include "profile/save_files.h"
#include "profile/save_notice.h"
#include "profile/save_service.h"
#include "profile/system_comfort.h"
#include "support/file_bytes.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;
using testing::SaveFiles;
using Path = std::filesystem::path;

// The folder is created first because copy_file does not make missing parents, and
// overwrite_existing lets the copy land on a plain file that is already there instead of failing.
void CopyPlainFile(const Path& from, const Path& to) {
  std::filesystem::create_directories(to);
  std::filesystem::copy_file(from / PlayerSetting::kPlainFile, to / PlayerSetting::kPlainFile,
                             std::filesystem::copy_options::overwrite_existing);
}

// Pointers to members let one test body drive any toggle: the test calls `toggle` on a live
// Comfort, reads the result through `value` and looks for the same choice in the file under `key`.
struct Choice {
  const char* name;
  void (Comfort::*toggle)();
  bool Comfort::*value;
  const char* key;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// instead of its raw bytes.
void PrintTo(const Choice& choice, std::ostream* out) {
  *out << choice.name;
}

// The table serves twice: as the parameters of ComfortChoice and as the list the read-back test
// walks to check that the other choices stayed off. A row added here joins both.
const Choice kChoices[] = {
    {"ReduceMotion", &Comfort::ToggleReduceMotion, &Comfort::reduceMotion,
     Comfort::kReduceMotionKey},
    {"StrongMark", &Comfort::ToggleStrongMark, &Comfort::strongMark, Comfort::kStrongMarkKey},
    {"LargerText", &Comfort::ToggleLargerText, &Comfort::largerText, Comfort::kLargerTextKey},
    {"Vibrate", &Comfort::ToggleVibrate, &Comfort::vibrate, Comfort::kVibrateKey},
};

// A device that can buzz, so that every toggle works.
void GiveVibration(GameFixture& game) {
  game.engine().Context<SystemComfort>().vibrate = [](int) {};
}

class ComfortChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(ComfortChoice, IsSavedAtOnceAndReadBackAtTheNextLaunch) {
  const Choice& choice = GetParam();
  // Declared outside the inner block so that it outlives the first game and carries the plain file
  // over to the second.
  testing::ScratchDir kept;
  {
    GameFixture first(Levels(1));
    GiveVibration(first);
    first.Start();
    // Taken after Start, so keys the launch itself writes count as already there and the toggle's
    // key is the only difference left to find.
    const std::vector<std::string> keysBefore = SaveFiles(first.dataPath()).PlainKeys();
    Comfort& comfort = *FindComfort(first.engine());
    (comfort.*choice.toggle)();
    EXPECT_TRUE(comfort.*choice.value);
    // No frame is stepped between the toggle and this look at the file, so a save put off to a
    // later frame would fail here.
    SaveFiles files(first.dataPath());
    EXPECT_TRUE(files.Plain<bool>(choice.key));
    // The new key comes after the profile's own, which keep their order.
    std::vector<std::string> expected = keysBefore;
    expected.push_back(choice.key);
    // Comparing whole vectors checks order as well as content: keys {a, b} before the toggle must
    // become {a, b, key}, and a rewrite that sorted or dropped entries would fail.
    EXPECT_EQ(files.PlainKeys(), expected);
    CopyPlainFile(first.dataPath(), kept.path());
  }
  GameFixture second(Levels(1));
  GiveVibration(second);
  // The file has to be in place before Start, because the launch is what reads it.
  CopyPlainFile(kept.path(), second.dataPath());
  second.Start();
  const Comfort& comfort = *FindComfort(second.engine());
  for (const Choice& other : kChoices) {
    // The key is wrapped in std::string so that text is compared and not pointers. For StrongMark
    // the expected values run false, true, false, false down the table, which also catches two
    // choices sharing a key.
    EXPECT_EQ(comfort.*other.value, std::string(other.key) == choice.key) << other.name;
  }
  // The streamed front() is evaluated only when the expectation fails, that is, when the list has
  // an element.
  EXPECT_TRUE(second.errors.empty()) << second.errors.front();
}

TEST_P(ComfortChoice, ASecondToggleSavesItOffAgain) {
  const Choice& choice = GetParam();
  GameFixture game(Levels(1));
  GiveVibration(game);
  game.Start();
  Comfort& comfort = *FindComfort(game.engine());
  (comfort.*choice.toggle)();
  (comfort.*choice.toggle)();
  // The value goes false, true, false. The file is checked as well, since the member could be
  // right while the key still held the first toggle's true.
  EXPECT_FALSE(comfort.*choice.value);
  EXPECT_FALSE(SaveFiles(game.dataPath()).Plain<bool>(choice.key));
}

INSTANTIATE_TEST_SUITE_P(Choices, ComfortChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// What a launch starts with, from the profile and the system.
struct Launch {
  const char* name;
  GameFixture::Profile profile;
  bool systemReducesMotion;
  // Empty means the key is absent from the file, which is a different case from a stored false.
  std::optional<bool> storedReduceMotion;
  bool expectedReduceMotion;
};

void PrintTo(const Launch& launch, std::ostream* out) {
  *out << launch.name;
}

class ComfortAtLaunch : public ::testing::TestWithParam<Launch> {};

TEST_P(ComfortAtLaunch, TakesTheStoredChoicesElseTheDefaults) {
  const Launch& launch = GetParam();
  GameFixture game(Levels(1), launch.profile);
  game.engine().Context<SystemComfort>().reducesMotion = launch.systemReducesMotion;
  // This tests whether a choice is present, not what it is: the stored false of
  // TheStoredChoiceOverTheSystems is still written.
  if (launch.storedReduceMotion) {
    SaveFiles(game.dataPath()).PutPlain(Comfort::kReduceMotionKey, *launch.storedReduceMotion);
  }
  game.Start();
  game.Step(2);
  const Comfort& comfort = *FindComfort(game.engine());
  EXPECT_EQ(comfort.reduceMotion, launch.expectedReduceMotion);
  EXPECT_FALSE(comfort.strongMark);
  EXPECT_FALSE(comfort.largerText);
  EXPECT_FALSE(comfort.vibrate);
  SaveFiles files(game.dataPath());
  // Where reduced motion came from the system, it must stay in memory only; writing it would turn
  // the system's answer into a stored choice that overrides the system at later launches.
  EXPECT_EQ(files.HasPlain(Comfort::kReduceMotionKey), launch.storedReduceMotion.has_value())
      << "the load writes no choice";
  for (const char* key : {Comfort::kStrongMarkKey, Comfort::kLargerTextKey, Comfort::kVibrateKey}) {
    EXPECT_FALSE(files.HasPlain(key)) << key;
  }
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// The last two cases set the stored value against the system's in both directions: system true
// with stored false gives false, system false with stored true gives true. The first four leave
// the key out, so the result equals the system's wish.
INSTANTIATE_TEST_SUITE_P(
    Launches, ComfortAtLaunch,
    ::testing::Values(
        Launch{"FirstRun", GameFixture::Profile::kNewPlayer, false, std::nullopt, false},
        Launch{"FirstRunOnASystemAskingForLessMotion", GameFixture::Profile::kNewPlayer, true,
               std::nullopt, true},
        Launch{"OlderSaveWithoutTheKeys", GameFixture::Profile::kReturningPlayer, false,
               std::nullopt, false},
        Launch{"OlderSaveOnASystemAskingForLessMotion", GameFixture::Profile::kReturningPlayer,
               true, std::nullopt, true},
        Launch{"TheStoredChoiceOverTheSystems", GameFixture::Profile::kReturningPlayer, true, false,
               false},
        Launch{"StoredOn", GameFixture::Profile::kReturningPlayer, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The tutorial guide starts within the profile load, before the comfort
// setting has awoken: a stored reduced motion holds for it all the same.
TEST(ComfortAtLaunch, TheGuideStartedByTheProfileLoadFollowsAStoredReducedMotion) {
  GameFixture game(Levels(1), GameFixture::Profile::kNewPlayer);
  SaveFiles files(game.dataPath());
  // These keys go in before Start because the guide begins inside the load and would miss anything
  // stored later.
  files.PutPlain("accept", true);
  files.PutPlain("guide", std::uint8_t{1});
  files.PutPlain(Comfort::kReduceMotionKey, true);
  game.Start();
  // The pulse is found by position, as the second child of Step1, so reordering those children
  // would make the test watch another object. The reference stays bound to the live component.
  const auto& pulse = *testing::ObjectAt(game.engine(), "Canvas/Guide/Step1")
                           .transform()
                           .GetChild(1)
                           .gameObject()
                           .GetComponent<RectTransform>();
  game.Step(10);
  // A copy taken after 10 frames, compared 20 frames later with the live size; a running pulse
  // would have changed it in between.
  const Vec2 early = pulse.sizeDelta;
  game.Step(20);
  EXPECT_EQ(pulse.sizeDelta, early) << "the guide's pulse stands still";
  EXPECT_TRUE(FindComfort(game.engine())->reduceMotion);
}

TEST(ComfortAtLaunch, ADamagedPlainFileStartsTheChoicesFromTheirDefaults) {
  GameFixture game(Levels(1));
  // The text opens like an object but has neither a valid value nor a closing brace, so it cannot
  // be parsed.
  testing::Put(game.dataPath() / PlayerSetting::kPlainFile, "{ \"reduceMotion\": not json");
  game.Start();
  game.Step(2);
  const Comfort& comfort = *FindComfort(game.engine());
  EXPECT_FALSE(comfort.reduceMotion);
  EXPECT_FALSE(comfort.strongMark);
  // Toggling afterwards writes the fresh file as any other choice would.
  FindComfort(game.engine())->ToggleStrongMark();
  EXPECT_TRUE(SaveFiles(game.dataPath()).Plain<bool>(Comfort::kStrongMarkKey));
}

// The real files, but every write of "non" fails for want of space while
// `armed`, and every read of it fails while `unreadable`.
class FullDiskForThePlainFile final : public SaveFileSystem {
 public:
  // Off at first, so a test can let the launch's own writes through and fail only the ones that
  // follow.
  bool armed = false;
  bool unreadable = false;

  std::string ReadFile(const Path& path) override {
    if (unreadable && path.filename() == PlayerSetting::kPlainFile) {
      // SaveUnreadable, not SaveError, marks a file that is there but cannot be read; such a file
      // is left in place, while a damaged one is moved aside.
      throw SaveUnreadable(path.string() + ": cannot read: Permission denied");
    }
    return real_.ReadFile(path);
  }
  void WriteFileDurably(const Path& path, std::string_view bytes) override {
    // A save writes its new content to the ".tmp" file before any rename, so failing here leaves
    // the existing plain file as it was.
    if (armed && path.filename() == std::string(PlayerSetting::kPlainFile) + ".tmp") {
      throw SaveError("cannot write " + path.string() + ": No space left on device");
    }
    real_.WriteFileDurably(path, bytes);
  }
  bool Exists(const Path& path) override { return real_.Exists(path); }
  void Remove(const Path& path) override { real_.Remove(path); }
  void Rename(const Path& from, const Path& to) override { real_.Rename(from, to); }
  void SyncDirectory(const Path& directory) override { real_.SyncDirectory(directory); }
  void CreateDirectories(const Path& directory) override { real_.CreateDirectories(directory); }

 private:
  PosixSaveFileSystem real_;
};

TEST(ComfortSave, AToggleThatCannotBeSavedHoldsForTheRunAndTellsThePlayer) {
  GameFixture game(Levels(1));
  auto owned = std::make_unique<FullDiskForThePlainFile>();
  // The reference is taken before the move. It stays valid afterwards because moving a unique_ptr
  // passes on ownership and leaves the object at its address.
  FullDiskForThePlainFile& files = *owned;
  SaveService::Install(game.engine(), std::move(owned));
  game.Start();
  game.Step(2);
  // Armed only after the launch, so the notice checked below can come only from the failed toggle.
  files.armed = true;
  Comfort& comfort = *FindComfort(game.engine());
  comfort.ToggleLargerText();
  EXPECT_TRUE(comfort.largerText) << "the choice holds for this run";
  SaveNotice* notice = FindSaveNotice(game.engine());
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->shown());
  files.armed = false;
  // The key is still absent once writes work again: the choice lived in memory, and making room
  // does not by itself save it.
  EXPECT_FALSE(SaveFiles(game.dataPath()).HasPlain(Comfort::kLargerTextKey));
}

TEST(ComfortSave, AnUnreadablePlainFileLeavesTheDefaultsAndIsNotWritten) {
  GameFixture game(Levels(1));
  // Set to true so that the default differs from a plain false, which shows that the system was
  // really asked.
  game.engine().Context<SystemComfort>().reducesMotion = true;
  // Stored as true so that a false later proves the value was not taken from the file.
  SaveFiles(game.dataPath()).PutPlain(Comfort::kStrongMarkKey, true);
  const std::string before = SaveFiles(game.dataPath()).Bytes(PlayerSetting::kPlainFile);
  auto owned = std::make_unique<FullDiskForThePlainFile>();
  // Set through the pointer before it is moved away, so the very first read of the launch already
  // fails.
  owned->unreadable = true;
  SaveService::Install(game.engine(), std::move(owned));
  game.Start();
  game.Step(2);
  const Comfort& comfort = *FindComfort(game.engine());
  EXPECT_TRUE(comfort.reduceMotion) << "as the system asks";
  EXPECT_FALSE(comfort.strongMark) << "nothing could be read";
  // Compared byte for byte: saving defaults over a file that merely could not be read would
  // destroy the player's stored choices.
  EXPECT_EQ(SaveFiles(game.dataPath()).Bytes(PlayerSetting::kPlainFile), before);
}

}  // namespace
}  // namespace ts
