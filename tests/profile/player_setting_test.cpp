// The player's profile on the real game scene: the first-run and later
// loads, damaged save files, level progression and the counters, the
// tutorial guide, the terms and the outbound links, and the connectivity
// gate on a return to the foreground.
#include "profile/player_setting.h"

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ads_service.h"
#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/audio_listener.h"
#include "platform/headless/headless_backend.h"
#include "platform/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "profile/game_settings.h"
#include "profile/recorded_writes.h"
#include "profile/save_file_system.h"
#include "profile/save_files.h"
#include "profile/save_service.h"
#include "profile/save_store.h"
#include "support/captured_log.h"
#include "support/file_bytes.h"
#include "support/game_fixture.h"
#include "support/game_settings_file.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::Put;

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Path = std::filesystem::path;
using testing::CaptureLog;
using testing::GameFixture;
using testing::Levels;
using testing::RecordWrites;
using testing::SaveFiles;
using testing::Settings;
using testing::StoreAll;
using Profile = GameFixture::Profile;

// Tests count real time in frames: 60 steps make one second, 30 make half a second. Checks around
// a deadline step to one frame before it and then two more, so that they do not depend on which
// exact frame fires it.
constexpr int kFramesPerSecond = 60;  // GameSession::kFrameSeconds
// Has to be the id under which the profile starts the pulse of guide step 1. With another id the
// checks that no pulse is running would pass without testing anything.
constexpr int kPulseTweenId = 0;

// --- Save files for tests that write often --------------------------------------

// The real files without the flushes to the disk, for tests that write
// hundreds of times.
class QuickFiles final : public SaveFileSystem {
 public:
  std::string ReadFile(const Path& path) override { return files_.ReadFile(path); }
  // Goes through Put instead of files_, which is the whole point of the class: the bytes reach the
  // file, so reading them back works, but nothing waits for the disk.
  void WriteFileDurably(const Path& path, std::string_view bytes) override { Put(path, bytes); }
  bool Exists(const Path& path) override { return files_.Exists(path); }
  void Remove(const Path& path) override { files_.Remove(path); }
  void Rename(const Path& from, const Path& to) override { files_.Rename(from, to); }
  // Flushing a directory matters only for surviving a crash of the machine, which these tests do
  // not play out, so it can be left empty.
  void SyncDirectory(const Path&) override {}
  void CreateDirectories(const Path& directory) override { files_.CreateDirectories(directory); }

 private:
  PosixSaveFileSystem files_;
};

// --- The game scene ----------------------------------------------------------------

GameObject& GuideStep(GameFixture& game, int index) {
  // Steps are found by their position under the panel, so reordering the children in the scene
  // breaks this. The panel must still exist: it is gone once the tutorial is over, and callers
  // check guidePanel() before they come here.
  return game.session().profile().guidePanel()->transform().GetChild(index).gameObject();
}

// The pulsing rectangle is the second child of step 1. Its sizeDelta is what the tween changes, so
// tests read the progress of the pulse from it.
RectTransform& Pulse(GameFixture& game) {
  return *GuideStep(game, 1).transform().GetChild(1).gameObject().GetComponent<RectTransform>();
}

Button& StepButton(GameFixture& game, int index) {
  return *GuideStep(game, index).GetComponent<Button>();
}

// Looks through the direct children only and takes the first with exactly this name. It does not
// ask whether the child is active, so it also finds a screen that is still closed.
GameObject& Child(GameObject& parent, std::string_view name) {
  Transform& transform = parent.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    if (transform.GetChild(i).gameObject().name() == name)
      return transform.GetChild(i).gameObject();
  }
  // Throwing names the missing object and its parent's path when the scene changes, where a null
  // result would crash later at some unrelated line.
  throw std::logic_error("'" + parent.path() + "' has no child " + std::string(name));
}

// The settings screen, opened as its menu button would.
SettingsManager& OpenSettings(GameFixture& game) {
  GameObject& screen = Child(*game.engine().Find("Canvas"), "Settings");
  // The screen is switched on before its component is handed out, so that callers press the
  // buttons of an open screen.
  screen.SetActive(true);
  return *screen.GetComponent<SettingsManager>();
}

// Whether any of the texts holds `secret`; says nothing more, so that a
// failure never shows it.
bool AnyHolds(const std::vector<std::string>& texts, const std::string& secret) {
  // The caller gets a bare bool, so an assertion on it prints true or false and not the texts. A
  // gmock matcher would print both the texts and the secret when it fails.
  for (const std::string& text : texts) {
    if (text.find(secret) != std::string::npos) return true;
  }
  return false;
}

void ExpectNoErrors(const std::vector<std::string>& errors) {
  // front() on an empty vector would be undefined, but the macro evaluates the streamed message
  // only when the check fails, and then there is at least one error to show.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Both files must exist in `from`, because copy_file throws on a missing source. Files already in
// `to` are replaced, so the target ends up with exactly the copied versions of the two.
void CopyProfile(const Path& from, const Path& to) {
  std::filesystem::create_directories(to);
  for (const char* file : {PlayerSetting::kPlainFile, PlayerSetting::kSecretFile}) {
    std::filesystem::copy_file(from / file, to / file,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// --- Profile load: first run --------------------------------------------------------

TEST(ProfileLoad, FirstRunWritesTheDefaultsAndShowsTermsAndGuideStepZero) {
  GameFixture game(Levels(1), Profile::kNewPlayer);
  // Recording starts before Start(), because the load that writes the defaults runs inside it.
  const auto writes = RecordWrites(game.engine());
  game.Start();

  // Each entry reads file/key. ElementsAre fixes the order and the number of writes, so an
  // additional write during the first launch fails here too.
  EXPECT_THAT(*writes, ElementsAre("pass/level", "non/random", "non/accept", "non/guide"));
  SaveFiles files(game.dataPath());
  EXPECT_EQ(files.Secret<std::uint16_t>("level"), 0);
  // Compares the raw text and not parsed values: tabs, spaces, type names and key order are part
  // of the save format. A change made to reader and writer alike would pass a round trip but fail
  // here.
  EXPECT_EQ(files.Bytes("non"),
            "{\n"
            "\t\"random\" : {\n\t\t\"__type\" : \"bool\",\n\t\t\"value\" : false\n\t},\n"
            "\t\"accept\" : {\n\t\t\"__type\" : \"bool\",\n\t\t\"value\" : false\n\t},\n"
            "\t\"guide\" : {\n\t\t\"__type\" : \"byte\",\n\t\t\"value\" : 0\n\t}\n"
            "}");

  PlayerSetting& profile = game.session().profile();
  ASSERT_NE(profile.termsPanel(), nullptr);
  EXPECT_TRUE(profile.termsPanel()->activeInHierarchy());
  ASSERT_NE(profile.guidePanel(), nullptr);
  EXPECT_TRUE(profile.guidePanel()->gameObject().activeInHierarchy());
  EXPECT_EQ(profile.guidePanel()->alpha, 1.0f);
  EXPECT_TRUE(GuideStep(game, 0).activeSelf());
  EXPECT_FALSE(GuideStep(game, 1).activeSelf());
  // Step 0 has no pulse; it belongs to step 1. A running tween here would mean that the wrong step
  // was started.
  EXPECT_FALSE(Tweens::Of(game.engine()).IsTweening(kPulseTweenId));

  game.Step(2);
  ASSERT_NE(game.session().game().currentLevel, nullptr);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Level0");
  ExpectNoErrors(game.errors);
}

// --- Profile load: later launches ---------------------------------------------------

struct LaunchCase {
  const char* name;
  std::function<void(SaveFiles&)> profile;  // the files the launch finds
  // From here on the expected state after the launch: the four profile values, then whether the
  // terms and the guide panel are on the screen.
  std::uint16_t level;
  bool random;
  bool accept;
  std::uint8_t guide;
  bool termsShown;
  bool guideShown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the raw bytes of the parameter instead of the case
// name.
void PrintTo(const LaunchCase& c, std::ostream* out) {
  *out << c.name;
}

class LaterLaunch : public ::testing::TestWithParam<LaunchCase> {};

// Each case prepares the files, launches once, and then compares three places that have to agree:
// the profile in memory, what the player sees, and what the files hold afterwards.
TEST_P(LaterLaunch, TakesTheStoredValuesAndWritesOnlyTheMissingOnes) {
  const LaunchCase& c = GetParam();
  GameFixture game(Levels(4), Profile::kNewPlayer);
  SaveFiles files(game.dataPath());
  // The files must be in place before Start(), which loads them. The same SaveFiles object is used
  // again below to read what the launch left behind.
  c.profile(files);
  game.Start();
  game.Step(2);

  PlayerSetting& profile = game.session().profile();
  EXPECT_EQ(profile.levelNum, c.level);
  EXPECT_EQ(profile.isRandom, c.random);
  EXPECT_EQ(profile.isAccept, c.accept);
  EXPECT_EQ(profile.guideNum, c.guide);
  // A terms panel that is gone and one that is merely inactive both count as not shown. The guide
  // is stricter: its panel has to be destroyed once the tutorial is done.
  EXPECT_EQ(profile.termsPanel() != nullptr && profile.termsPanel()->activeInHierarchy(),
            c.termsShown);
  EXPECT_EQ(profile.guidePanel() != nullptr, c.guideShown);  // destroyed when done
  // GuideStep goes through the guide panel, so it may be called only in the cases that expect the
  // panel to exist.
  if (c.guideShown) {
    EXPECT_TRUE(GuideStep(game, 0).activeSelf());
  }
  // Both files now hold all four values.
  EXPECT_EQ(files.Secret<std::uint16_t>("level"), c.level);
  EXPECT_EQ(files.Plain<bool>("random"), c.random);
  EXPECT_EQ(files.Plain<bool>("accept"), c.accept);
  EXPECT_EQ(files.Plain<std::uint8_t>("guide"), c.guide);
  ASSERT_NE(game.session().game().currentLevel, nullptr);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(),
            "Level" + std::to_string(c.level));
  ExpectNoErrors(game.errors);
}

// StoreAll takes level, random, accept and guide, and the expected values repeat that order. In
// TermsShowUntilAccepted, level 1 with accept false and guide 5 shows the terms but no guide. A
// stored guide of 3 or 5 removes the guide panel, while 0 keeps it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterLaunch,
    ::testing::Values(
        LaunchCase{"AcceptedTermsAreNotShown", [](SaveFiles& f) { StoreAll(f, 1, false, true, 0); },
                   1, false, true, 0, false, true},
        LaunchCase{"TermsShowUntilAccepted", [](SaveFiles& f) { StoreAll(f, 1, false, false, 5); },
                   1, false, false, 5, true, false},
        LaunchCase{"GuideThreeRemovesThePanel",
                   [](SaveFiles& f) { StoreAll(f, 2, false, true, 3); }, 2, false, true, 3, false,
                   false},
        LaunchCase{"RandomOrderIsKept", [](SaveFiles& f) { StoreAll(f, 3, true, true, 5); }, 3,
                   true, true, 5, false, false},
        LaunchCase{"PassRemovedStartsAtLevelZeroAndKeepsTheRest",
                   [](SaveFiles& f) {
                     // Storing everything and then removing one file shows that the two files are
                     // independent: the level falls back to 0, while random, accept and guide come
                     // back as stored.
                     StoreAll(f, 3, true, true, 5);
                     f.Remove("pass");
                   },
                   0, true, true, 5, false, false},
        LaunchCase{"NonRemovedKeepsTheLevelAndShowsTermsAndGuideAgain",
                   [](SaveFiles& f) {
                     // The opposite loss: level 3 survives in "pass", but without "non" the
                     // acceptance and the tutorial progress are gone, so both panels return.
                     StoreAll(f, 3, true, true, 5);
                     f.Remove("non");
                   },
                   3, false, false, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Profile load: damaged files ----------------------------------------------------

struct DamageCase {
  const char* name;
  const char* file;                        // the file that cannot be used
  std::function<void(SaveFiles&)> damage;  // applied to a stored returning profile
};

void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

// The stored profile: level 2 in random order, terms accepted, tutorial done.
TEST_P(DamagedFile, IsKeptAsideAndTheLoadGoesOnFromItsDefaults) {
  // Each case spoils one of the two files of a complete profile. The launch must move that file
  // aside unchanged, start it afresh from defaults, report it, and leave the values of the other
  // file alone.
  const DamageCase& c = GetParam();
  GameFixture game(Levels(3), Profile::kNewPlayer);
  SaveFiles files(game.dataPath());
  StoreAll(files, 2, true, true, 5);
  c.damage(files);
  // Taken after the damage and before the launch, because the launch puts a fresh file under the
  // same name. Afterwards these bytes can be found only in the file set aside.
  const std::string damagedBytes = files.Bytes(c.file);
  // Wrapping the literal in std::string makes this compare the text. Two const char pointers would
  // compare addresses.
  const std::string otherFile = c.file == std::string("pass") ? "non" : "pass";
  const std::string otherBytes = files.Bytes(otherFile);
  const auto log = CaptureLog(game.engine());
  game.Start();
  game.Step(2);

  // The number at the end is 1 because this is the first damaged file set aside in this data
  // directory.
  const std::string aside = std::string(c.file) + ".damaged-1";
  ASSERT_TRUE(files.Exists(aside));
  EXPECT_EQ(files.Bytes(aside), damagedBytes);
  // Checked first, so that a failure below never prints the password.
  ASSERT_FALSE(AnyHolds(log->warnings, Settings().savePassword));
  // The quotes around the first path matter: the path of the file set aside begins with the
  // original path, so an unquoted search would also be satisfied by a warning that names only the
  // new file.
  EXPECT_THAT(log->warnings, Contains(AllOf(HasSubstr("'" + files.PathOf(c.file).string() + "'"),
                                            HasSubstr(files.PathOf(aside).string()))));
  if (otherFile == "non") {
    // "non" gets no write during this launch, since the values it should hold are all present. Its
    // bytes must therefore be identical, not merely its values.
    EXPECT_EQ(files.Bytes(otherFile), otherBytes);
  } else {
    // The ad pacing adds "adTime" to "pass" at start; the stored level stays.
    EXPECT_EQ(files.Secret<std::uint16_t>("level"), 2);
    EXPECT_TRUE(files.HasSecret("adTime"));
  }

  PlayerSetting& profile = game.session().profile();
  // Selects the expectations. With "non" damaged the level stays 2, and random, accept and guide
  // fall back to false, false and 0. With "pass" damaged the level falls to 0 and the other three
  // stay true, true and 5.
  const bool plainDamaged = c.file == std::string("non");
  // The damaged file's values start afresh, the other file's are kept.
  EXPECT_EQ(profile.levelNum, plainDamaged ? 2 : 0);
  EXPECT_EQ(profile.isRandom, !plainDamaged);
  EXPECT_EQ(profile.isAccept, !plainDamaged);
  EXPECT_EQ(profile.guideNum, plainDamaged ? 0 : 5);
  // Both panels follow from the values: acceptance and guide 5 are lost together with "non", so
  // terms and tutorial show again. With "pass" damaged both are still known and neither panel
  // remains.
  EXPECT_EQ(profile.termsPanel() != nullptr, plainDamaged);
  EXPECT_EQ(profile.guidePanel() != nullptr, plainDamaged);
  // The fresh file agrees with the profile in memory.
  EXPECT_EQ(files.Secret<std::uint16_t>("level"), profile.levelNum);
  EXPECT_EQ(files.Plain<bool>("random"), profile.isRandom);
  EXPECT_EQ(files.Plain<bool>("accept"), profile.isAccept);
  EXPECT_EQ(files.Plain<std::uint8_t>("guide"), profile.guideNum);
  if (plainDamaged) {
    // The new file is written in the order of a first run. For GuideOfWrongType this also shows
    // that "random" and "accept", though readable, were written anew and not left over from the
    // damaged file.
    EXPECT_THAT(files.PlainKeys(), ElementsAre("random", "accept", "guide"));
  }

  ASSERT_NE(game.session().game().currentLevel, nullptr);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(),
            "Level" + std::to_string(profile.levelNum));
  ExpectNoErrors(log->errors);
}

// The cases cover unreadable bytes, an empty file, valid JSON of another shape, and a good file
// with one value of the wrong type. GarbageNon passes the length 10 explicitly because its bytes
// contain a zero, at which a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{
            "GarbageNon", "non",
            [](SaveFiles& f) { Put(f.PathOf("non"), std::string("\x89PNG\r\n\x1a\n\0\x01", 10)); }},
        DamageCase{"EmptyNon", "non", [](SaveFiles& f) { Put(f.PathOf("non"), ""); }},
        DamageCase{"NonOfAnotherShape", "non",
                   [](SaveFiles& f) { Put(f.PathOf("non"), R"({"accept":true,"guide":5})"); }},
        DamageCase{"RandomOfWrongType", "non",
                   [](SaveFiles& f) { f.PutPlain("random", std::int32_t{1}); }},
        // Read last, after "random" and "accept" read well from the same file.
        DamageCase{"GuideOfWrongType", "non",
                   [](SaveFiles& f) { f.PutPlain("guide", std::int32_t{5}); }},
        DamageCase{"GarbagePass", "pass",
                   [](SaveFiles& f) { Put(f.PathOf("pass"), std::string(48, '\x5a')); }},
        DamageCase{"PassShorterThanItsIv", "pass",
                   [](SaveFiles& f) { Put(f.PathOf("pass"), "0123456789"); }},
        DamageCase{"PassUnderAnotherPassword", "pass",
                   [](SaveFiles& f) {
                     // Encrypted in the same way but under another password, so the file is well
                     // formed and only its decryption goes wrong. The value inside is the stored
                     // level 2, yet the launch must fall back to 0.
                     const ProfileSettings other{ProfileSettings::Encryption::kAes,
                                                 "AnotherPassw0rd12345"};
                     // Removed first, so that the file holds nothing written under the usual
                     // password.
                     f.Remove("pass");
                     f.PutSecret("level", std::uint16_t{2}, &other);
                   }},
        DamageCase{
            "PassInPlainText", "pass",
            [](SaveFiles& f) {
              // This is a correct save text with level 2, only not encrypted. It must count as
              // damaged all the same: reading it as plain text would give 2 where the test expects
              // 0.
              Put(f.PathOf("pass"),
                  "{\n\t\"level\" : {\n\t\t\"__type\" : \"ushort\",\n\t\t\"value\" : 2\n\t}\n}");
            }},
        DamageCase{"LevelOfWrongType", "pass",
                   [](SaveFiles& f) { f.PutSecret("level", std::int32_t{2}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Level progression ----------------------------------------------------------------

struct ProgressCase {
  const char* name;
  // Level and guide are the state before the call. The fields after them are the expected writes,
  // in order, and the state afterwards.
  std::uint16_t level;
  std::uint8_t guide;
  std::vector<std::string> writes;
  std::optional<std::uint16_t> nextLevel;  // none: a random draw
  std::uint8_t nextGuide;
};

void PrintTo(const ProgressCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveLevel : public ::testing::TestWithParam<ProgressCase> {};

// Covers one finished level: how far level and guide move, and which keys are written. A key that
// does not change, such as the guide of a finished tutorial, must not be written at all.
TEST_P(SaveLevel, MovesLevelAndGuideOnAndWritesThemInOrder) {
  const ProgressCase& c = GetParam();
  GameFixture game(Levels(1));
  game.Start();
  PlayerSetting& profile = game.session().profile();
  // Set in memory only, which is enough because SaveLevel works from the profile's fields and not
  // from the files. This spares each case from preparing its own save.
  profile.levelNum = c.level;
  profile.guideNum = c.guide;
  // Attached after Start(), so the list holds the writes of SaveLevel alone and none from the
  // launch.
  const auto writes = RecordWrites(game.engine());
  profile.SaveLevel();

  EXPECT_THAT(*writes, ElementsAreArray(c.writes));
  if (c.nextLevel) {
    EXPECT_EQ(profile.levelNum, *c.nextLevel);
    EXPECT_FALSE(profile.isRandom);
  } else {
    // levelNum is unsigned, so the upper bound is the only one to check. The drawn level itself is
    // left open here; the random order test below looks at the draws.
    EXPECT_LE(profile.levelNum, 29);
    EXPECT_TRUE(profile.isRandom);
  }
  EXPECT_EQ(profile.guideNum, c.nextGuide);
  SaveFiles files(game.dataPath());
  EXPECT_EQ(files.Secret<std::uint16_t>("level"), profile.levelNum);
  EXPECT_EQ(files.Plain<std::uint8_t>("guide"), c.nextGuide);
  // Checked in each case, also where "random" was not written: the flag on disk must agree with
  // the one in memory either way.
  EXPECT_EQ(files.Plain<bool>("random"), profile.isRandom);
}

// The guide goes up by one until it reaches 3: 0 gives 1, 1 gives 2, 2 gives 3. Level 2 is the
// exception, where guide 1 or 2 jumps to 5. Levels count up to 29; finishing 29, or a stored 40,
// switches to random order. The level is written last in every case, after the guide and the
// random flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveLevel,
    ::testing::Values(
        ProgressCase{"NewProfile", 0, 0, {"non/guide", "pass/level"}, 1, 1},
        ProgressCase{"GuideOneAtLevelOne", 1, 1, {"non/guide", "pass/level"}, 2, 2},
        ProgressCase{"GuideOneAtLevelTwoEndsTheTutorial", 2, 1, {"non/guide", "pass/level"}, 3, 5},
        ProgressCase{"GuideTwoAtLevelTwoEndsTheTutorial", 2, 2, {"non/guide", "pass/level"}, 3, 5},
        ProgressCase{"GuideTwoElsewhereEndsItAtThree", 6, 2, {"non/guide", "pass/level"}, 7, 3},
        ProgressCase{"TutorialDoneWritesNoGuide", 5, 5, {"pass/level"}, 6, 5},
        ProgressCase{"Level28GoesTo29", 28, 5, {"pass/level"}, 29, 5},
        ProgressCase{"Level29TurnsToRandomOrder", 29, 5, {"non/random", "pass/level"}, {}, 5},
        ProgressCase{
            "StoredLevelPast29TurnsToRandomOrder", 40, 5, {"non/random", "pass/level"}, {}, 5},
        ProgressCase{
            "GuideAndRandomAtOnce", 29, 1, {"non/guide", "non/random", "pass/level"}, {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveLevelRandomOrder, NeverRepeatsTheLastLevelAndReachesAllThirty) {
  GameFixture game(Levels(1));  // seeded by the fixture
  // Has to come before Start(), so that the load and the 300 saves all go through the quick files.
  // The service takes ownership of them.
  SaveService::Install(game.engine(), std::make_unique<QuickFiles>());
  game.Start();
  PlayerSetting& profile = game.session().profile();
  profile.isRandom = true;
  profile.levelNum = 29;
  std::set<int> seen;
  // Three hundred draws give each of the thirty levels about ten chances to come up, which makes a
  // level that is never reached stand out from mere bad luck.
  for (int draw = 0; draw < 300; ++draw) {
    // Copied before the call, because SaveLevel overwrites levelNum with the new draw.
    const std::uint16_t previous = profile.levelNum;
    profile.SaveLevel();
    // Asserts rather than expects, so that a broken draw stops the loop at its first failure and
    // does not report hundreds of them.
    ASSERT_NE(profile.levelNum, previous) << "draw " << draw;
    ASSERT_LE(profile.levelNum, 29) << "draw " << draw;
    seen.insert(profile.levelNum);
  }
  // No draw went above 29, so thirty different values can only be the full range from 0 to 29.
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_TRUE(profile.isRandom);
  EXPECT_EQ(SaveFiles(game.dataPath()).Secret<std::uint16_t>("level"), profile.levelNum);
}

// --- Counters --------------------------------------------------------------------------

struct CoinCase {
  const char* name;
  std::int32_t coin;
  std::int32_t amount;
  std::optional<std::int32_t> stored;  // none: nothing changes, nothing is written
};

void PrintTo(const CoinCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveCoin : public ::testing::TestWithParam<CoinCase> {};

// The cap applies to the balance before the addition, not to the sum: 2,140,000,000 still accepts
// 5 and becomes 2,140,000,005, while 2,140,000,001 accepts nothing more. There is no lower limit,
// so 10 minus 30 gives -20.
TEST_P(SaveCoin, AddsOnlyUpToTheCap) {
  const CoinCase& c = GetParam();
  GameFixture game(Levels(1));
  game.Start();
  PlayerSetting& profile = game.session().profile();
  profile.coin = c.coin;
  profile.SaveCoin(c.amount);

  SaveFiles files(game.dataPath());
  EXPECT_EQ(profile.coin, c.stored.value_or(c.coin));
  // This must hold before the value is read below. In the refused case it also shows that the key
  // was not written, which the unchanged balance alone would not prove.
  ASSERT_EQ(files.HasSecret("coin"), c.stored.has_value());
  if (c.stored) {
    EXPECT_EQ(files.Secret<std::int32_t>("coin"), *c.stored);
  }
}

// The last case would add up to 4,287,483,647, beyond a 32-bit int. The sum must stop at
// INT32_MAX, since a signed overflow is undefined and would typically turn the balance negative.
INSTANTIATE_TEST_SUITE_P(Cases, SaveCoin,
                         ::testing::Values(CoinCase{"AtTheCapAdds", 2'140'000'000, 5,
                                                    2'140'000'005},
                                           CoinCase{"PastTheCapDoesNothing", 2'140'000'001, 5, {}},
                                           CoinCase{"NegativeAmountLowers", 10, -30, -20},
                                           CoinCase{"SumPastTheIntRangeStopsAtItsEnd",
                                                    2'140'000'000, INT32_MAX, INT32_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlayerLvCase {
  const char* name;
  std::uint8_t from;
  std::int32_t delta;
  std::uint8_t to;
};

void PrintTo(const PlayerLvCase& c, std::ostream* out) {
  *out << c.name;
}

class SavePlayerLv : public ::testing::TestWithParam<PlayerLvCase> {};

// The delta is added to the current value and the sum is clamped to 1 through 36. A new profile
// holds 0, which lies outside that range, so even a delta of 0 raises it to 1.
TEST_P(SavePlayerLv, ClampsIntoOneTo36AndWritesIt) {
  const PlayerLvCase& c = GetParam();
  GameFixture game(Levels(1));
  game.Start();
  PlayerSetting& profile = game.session().profile();
  profile.playerLv = c.from;
  profile.SavePlayerLv(c.delta);
  EXPECT_EQ(profile.playerLv, c.to);
  EXPECT_EQ(SaveFiles(game.dataPath()).Plain<std::uint8_t>("lv"), c.to);
}

// The last two cases start at 36 and add the largest and the smallest int. Adding INT32_MAX in 32
// bits would overflow before any clamp could act, so the sum has to be formed without that.
INSTANTIATE_TEST_SUITE_P(Cases, SavePlayerLv,
                         ::testing::Values(PlayerLvCase{"ZeroGivesOne", 0, 0, 1},
                                           PlayerLvCase{"FarBelowGivesOne", 0, -100, 1},
                                           PlayerLvCase{"FarAboveGives36", 0, 40, 36},
                                           PlayerLvCase{"InRangeIsKept", 0, 7, 7},
                                           PlayerLvCase{"LargestDeltaGives36", 36, INT32_MAX, 36},
                                           PlayerLvCase{"SmallestDeltaGivesOne", 36, INT32_MIN, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveSE, TogglesTheListenerVolumeAndWritesMute) {
  GameFixture game(Levels(1));
  game.Start();
  PlayerSetting& profile = game.session().profile();
  SaveFiles files(game.dataPath());
  // The first call must mute and the second must undo it, which also shows that the profile starts
  // unmuted. Field, listener volume and file are compared after both calls, so none of them can
  // lag behind.
  for (const bool muted : {true, false}) {
    profile.SaveSE();
    EXPECT_EQ(profile.isMute, muted);
    EXPECT_EQ(AudioListener::Of(game.engine()).volume, muted ? 0.0f : 1.0f);
    EXPECT_EQ(files.Plain<bool>("Mute"), muted);
  }
}

// Plays two runs of the game on the same save. Sound and language must come back from the files,
// while coins, player level and the app link position start at zero although the files hold other
// values.
TEST(Relaunch, KeepsTheSoundAndLanguageAndStartsTheCountersAtZero) {
  // Carries the files from one run to the next. It is declared outside the block because the first
  // game is destroyed at the end of it, before the second is created.
  testing::ScratchDir kept;
  {
    GameFixture first(Levels(1), Profile::kNewPlayer);
    first.Start();
    PlayerSetting& profile = first.session().profile();
    profile.SaveSE();
    profile.SaveCoin(50);
    profile.SavePlayerLv(7);
    profile.SaveLanguage(static_cast<std::int32_t>(Language::kChinese));
    // Moves the app link from 0 to 1, which is the "appAds" value looked for at the end of the
    // test.
    profile.NextAppAds();
    CopyProfile(first.dataPath(), kept.path());
  }
  GameFixture second(Levels(1), Profile::kNewPlayer);
  // Copied after the second fixture has made its data directory but before Start(), since the load
  // happens there.
  CopyProfile(kept.path(), second.dataPath());
  second.Start();
  second.Step(2);

  PlayerSetting& profile = second.session().profile();
  EXPECT_TRUE(profile.isMute);
  EXPECT_EQ(AudioListener::Of(second.engine()).volume, 0.0f);
  EXPECT_EQ(profile.languageNum, static_cast<std::uint8_t>(Language::kChinese));
  EXPECT_EQ(FindLocalizer(second.engine())->language(), Language::kChinese);
  // The files hold 50 coins, level 7 and app link 1 at this point, so these zeros show that the
  // load does not take the counters over, not that they were missing.
  EXPECT_EQ(profile.coin, 0);
  EXPECT_EQ(profile.playerLv, 0);
  EXPECT_EQ(profile.appAds, 0);
  // The load wrote nothing: the files hold what the last run wrote.
  SaveFiles files(second.dataPath());
  EXPECT_TRUE(files.Plain<bool>("Mute"));
  EXPECT_EQ(files.Secret<std::int32_t>("coin"), 50);
  EXPECT_EQ(files.Plain<std::uint8_t>("lv"), 7);
  // The plain number pins how Chinese is stored. Renumbering the enum would give existing saves
  // another language, and a comparison with the enum would not notice it.
  EXPECT_EQ(files.Plain<std::uint8_t>("language"), 1);
  EXPECT_EQ(files.Plain<std::uint8_t>("appAds"), 1);
  ExpectNoErrors(second.errors);
}

// Which language a launch speaks, from what "non" holds and what the system says.
struct LaunchLanguage {
  const char* name;
  std::optional<std::uint8_t> stored;  // "language" in "non"
  const char* system;                  // the system's own name for its language
  Language expected;
  bool warned;  // a stored number that is no language is reported
};

class LanguageAtLaunch : public ::testing::TestWithParam<LaunchLanguage> {};

// A stored number that names a language wins, otherwise the system's language decides. The result
// must reach the localizer, the profile and a text on the screen.
TEST_P(LanguageAtLaunch, IsTheStoredChoiceElseTheSystems) {
  auto backend = std::make_unique<HeadlessBackend>();
  // Set before the backend is moved into the fixture, so that the language is already there when
  // the launch asks for it.
  backend->SetSystemLanguage(GetParam().system);
  GameFixture game(Levels(1), Profile::kNewPlayer, std::move(backend));
  if (GetParam().stored) {
    SaveFiles(game.dataPath()).PutPlain<std::uint8_t>("language", *GetParam().stored);
  }
  const auto log = testing::CaptureLog(game.engine());
  game.Start();
  game.Step(2);
  EXPECT_EQ(FindLocalizer(game.engine())->language(), GetParam().expected);
  EXPECT_EQ(game.session().profile().languageNum, static_cast<std::uint8_t>(GetParam().expected));
  // Reads a label the player really sees, to show that the choice reaches the scene and not just
  // the localizer. The terms are on the screen because no case stores an acceptance.
  EXPECT_EQ(
      testing::ObjectAt(game.engine(), "Canvas/Terms/Accept/Label").GetComponent<Text>()->text,
      GetParam().expected == Language::kChinese ? "接受" : "ACCEPT");
  bool warned = false;
  for (const std::string& line : log->warnings) {
    // Searches for this one message, so that warnings about other matters do not change the
    // outcome.
    warned |= line.find("is none the game has") != std::string::npos;
  }
  EXPECT_EQ(warned, GetParam().warned);
  // Nothing is written for a language the player never chose.
  if (!GetParam().stored) {
    // If the launch saved the system's language, it would look like the player's own choice from
    // then on, and a later change of the system language would have no effect.
    EXPECT_FALSE(SaveFiles(game.dataPath()).HasPlain("language"));
  }
}

// System names come with an underscore or a hyphen, with or without an encoding, and zh of either
// region means Chinese. An empty name gives English. The stored 9 is no language, so the launch
// warns and follows the system to Chinese, not to a fixed default.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageAtLaunch,
    ::testing::Values(
        LaunchLanguage{"FirstRunChineseSystem", std::nullopt, "zh_CN.UTF-8", Language::kChinese,
                       false},
        LaunchLanguage{"FirstRunEnglishSystem", std::nullopt, "en_GB.UTF-8", Language::kEnglish,
                       false},
        LaunchLanguage{"FirstRunSilentSystem", std::nullopt, "", Language::kEnglish, false},
        LaunchLanguage{"ChosenEnglishOnAChineseSystem", 0, "zh-TW", Language::kEnglish, false},
        LaunchLanguage{"ChosenChineseOnAnEnglishSystem", 1, "en-US", Language::kChinese, false},
        LaunchLanguage{"NoSuchLanguageStored", 9, "zh-CN", Language::kChinese, true}),
    [](const auto& info) { return info.param.name; });

// --- Tutorial guide ----------------------------------------------------------------------

// A new player whose stored tutorial value is `guide`, `level` the stored level.
std::unique_ptr<GameFixture> GuideGame(std::uint8_t guide, std::uint16_t level = 0) {
  auto game = std::make_unique<GameFixture>(Levels(3), Profile::kNewPlayer);
  SaveFiles files(game->dataPath());
  // Stored before Start(), so that the launch itself picks the guide step. Only guide and level
  // are given; random and accept are missing and take their defaults, as for a new player.
  files.PutPlain("guide", guide);
  files.PutSecret("level", level);
  game->Start();
  return game;
}

// A launch with a stored guide of 2 goes back to 1 in memory and shows step 1 again. The frames
// are then counted from there to follow the pulse and the delayed enabling of the button.
TEST(Guide, StepOneFromGuideTwoPulsesOnRealTimeAndEnablesItsButtonAfterTwoSeconds) {
  const auto game = GuideGame(2);
  PlayerSetting& profile = game->session().profile();
  EXPECT_EQ(profile.guideNum, 1);
  EXPECT_EQ(SaveFiles(game->dataPath()).Plain<std::uint8_t>("guide"), 2);  // memory only
  EXPECT_TRUE(profile.guidePanel()->gameObject().activeSelf());
  EXPECT_FALSE(GuideStep(*game, 0).activeSelf());
  EXPECT_TRUE(GuideStep(*game, 1).activeSelf());
  EXPECT_EQ(Pulse(*game).sizeDelta, Vec2(100, 80));
  EXPECT_TRUE(Tweens::Of(game->engine()).IsTweening(kPulseTweenId));

  game->engine().time().SetTimeScale(0.0f);  // halted: the guide runs on regardless
  game->Step(kFramesPerSecond / 2);
  const Vec2 half = Pulse(*game).sizeDelta;
  // The width grows from 100 towards 300 while the height stays at 80. Halfway through the first
  // second it has to lie strictly between the two.
  EXPECT_GT(half.x, 100.0f);
  EXPECT_LT(half.x, 300.0f);
  EXPECT_EQ(half.y, 80.0f);
  EXPECT_FALSE(StepButton(*game, 1).interactable);

  // 120 - 30 - 1 gives 89 frames, and with the 30 already run that is 119, one short of two
  // seconds. The two frames after the check reach 121, so the button has to be enabled by then.
  game->Step(2 * kFramesPerSecond - kFramesPerSecond / 2 - 1);  // just short of 2 s
  EXPECT_FALSE(StepButton(*game, 1).interactable);
  game->Step(2);
  EXPECT_TRUE(StepButton(*game, 1).interactable);
  // Endless: after 2.5 s it has restarted from the start size twice.
  game->Step(kFramesPerSecond / 2 - 1);
  EXPECT_TRUE(Tweens::Of(game->engine()).IsTweening(kPulseTweenId));
  EXPECT_NEAR(Pulse(*game).sizeDelta.x, half.x, 1.0f);
  ExpectNoErrors(game->errors);
}

// The launch has already started the guide, so this call is the second start. Kill reports how
// many tweens it ended under the id; 2 would mean that two pulses were changing the same size.
TEST(Guide, StartingTwiceLeavesOnePulse) {
  const auto game = GuideGame(1);
  game->session().profile().StartGuide();
  game->Step();
  EXPECT_EQ(Tweens::Of(game->engine()).Kill(kPulseTweenId), 1);
}

// Time scale 0 shows that the fade runs on real time. The panel is still active after 59 frames
// and has to be hidden after 61, together with its step and the pulse.
TEST(Guide, EndGuideFadesOverOneSecondOfRealTimeThenHidesPanelAndStep) {
  const auto game = GuideGame(1);
  game->Step(2);
  PlayerSetting& profile = game->session().profile();
  game->engine().time().SetTimeScale(0.0f);
  profile.EndGuide();
  game->Step(kFramesPerSecond / 2);
  EXPECT_GT(profile.guidePanel()->alpha, 0.0f);
  EXPECT_LT(profile.guidePanel()->alpha, 1.0f);
  game->Step(kFramesPerSecond / 2 - 1);
  EXPECT_TRUE(profile.guidePanel()->gameObject().activeSelf());
  game->Step(2);
  EXPECT_FALSE(profile.guidePanel()->gameObject().activeSelf());
  EXPECT_FALSE(GuideStep(*game, 1).activeSelf());
  EXPECT_FALSE(Tweens::Of(game->engine()).IsTweening(kPulseTweenId));
  ExpectNoErrors(game->errors);
}

TEST(Guide, EndGuideAfterTheTutorialEndedStillHidesThePanel) {
  // Guide 1 on level 2 is the pair for which SaveLevel jumps to 5. The panel of step 1 is then
  // open while guideNum points past its last step.
  const auto game = GuideGame(1, 2);
  game->Step(2);
  PlayerSetting& profile = game->session().profile();
  profile.SaveLevel();  // level 2 done: "guide" holds 5, and there is no step 5
  ASSERT_EQ(profile.guideNum, 5);
  profile.EndGuide();
  // One second of fading plus one frame. EndGuide must hide the panel even though no child belongs
  // to the current guide number.
  game->Step(kFramesPerSecond + 1);
  EXPECT_FALSE(profile.guidePanel()->gameObject().activeSelf());
  EXPECT_FALSE(Tweens::Of(game->engine()).IsTweening(kPulseTweenId));
  // The delayed call of step 1 runs at 2 s and finds no step 5 either.
  game->Step(kFramesPerSecond);
  EXPECT_FALSE(StepButton(*game, 1).interactable);
  ExpectNoErrors(game->errors);
}

// --- Terms and links ---------------------------------------------------------------------

TEST(Terms, CloseTermsConsentsSavesAndGivesInputBackHalfASecondLaterEvenWhenHalted) {
  GameFixture game(Levels(1), Profile::kNewPlayer);
  game.Start();
  game.Step(2);
  PlayerSetting& profile = game.session().profile();
  PlayerController& controller = game.session().controller();
  AdsService& ads = AdsService::Of(game.engine());
  // Both consents must be off at first, or the checks after CloseTerms would pass without it doing
  // anything.
  ASSERT_FALSE(ads.adsConsent());
  ASSERT_FALSE(ads.ccpaConsent());
  // Switched off by hand, so that input coming back later can be put down to CloseTerms.
  controller.isControl = false;
  game.engine().time().SetTimeScale(0.0f);

  profile.CloseTerms();
  // Checked without a step in between: consent, the removal of the panel and the write to disk all
  // happen within the call. Only giving input back is delayed.
  EXPECT_TRUE(ads.adsConsent());
  EXPECT_TRUE(ads.ccpaConsent());
  EXPECT_EQ(profile.termsPanel(), nullptr);
  EXPECT_TRUE(profile.isAccept);
  EXPECT_TRUE(SaveFiles(game.dataPath()).Plain<bool>("accept"));

  // 29 frames are just short of half a second, so input is still off. The next two make 31 and
  // must bring it back, although the time scale is 0.
  game.Step(kFramesPerSecond / 2 - 1);
  EXPECT_FALSE(controller.isControl);
  game.Step(2);
  EXPECT_TRUE(controller.isControl);
  ExpectNoErrors(game.errors);
}

TEST(Terms, NextAppAdsCyclesAndWritesEachValue) {
  GameFixture game(Levels(1));
  game.Start();
  PlayerSetting& profile = game.session().profile();
  SaveFiles files(game.dataPath());
  // Three links, so the position runs from 0 to 1 to 2 and then back to 0. The loop also shows
  // that the profile starts at 0.
  for (const std::uint8_t expected : {1, 2, 0}) {
    profile.NextAppAds();
    EXPECT_EQ(profile.appAds, expected);
    EXPECT_EQ(files.Plain<std::uint8_t>("appAds"), expected);
  }
}

TEST(Terms, AppUrlOpensAppZeroAfterALaunchWhateverWasStored) {
  GameFixture game(Levels(1));
  // A stored 2 would open the third link if the launch took it over. The test expects the first
  // link and, after one step on, the second, so the position starts at 0.
  SaveFiles(game.dataPath()).PutPlain("appAds", std::uint8_t{2});
  game.Start();
  PlayerSetting& profile = game.session().profile();
  profile.AppURL();
  profile.NextAppAds();
  profile.AppURL();
  const auto links = Settings().appLinks;
  EXPECT_THAT(game.session().headless().openedUrls(), ElementsAre(links[0], links[1]));
}

struct LinkCase {
  const char* name;
  // Pointers to the button's method and to the setting it should open, so that one test body
  // serves both links and a mix-up between the two shows.
  void (SettingsManager::*open)();
  std::string GameSettings::*link;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.name;
}

class SettingsLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SettingsLink, OpensTheSettingsAddress) {
  GameFixture game(Levels(1));
  game.Start();
  game.Step();
  (OpenSettings(game).*GetParam().open)();
  // The expected address comes from the settings file itself, so changing a link there does not
  // require a change here.
  EXPECT_THAT(game.session().headless().openedUrls(), ElementsAre(Settings().*GetParam().link));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLink,
    ::testing::Values(LinkCase{"Privacy", &SettingsManager::OnPrivacy, &GameSettings::privacyLink},
                      LinkCase{"Services", &SettingsManager::OnServices, &GameSettings::termsLink}),
    [](const auto& info) { return std::string(info.param.name); });

struct UrlCase {
  const char* name;
  const char* url;
};

void PrintTo(const UrlCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusedLink : public ::testing::TestWithParam<UrlCase> {};

// The addresses are put straight into the open screen, past the checks made when the settings file
// is read. The refusal must therefore also happen at the moment of opening.
TEST_P(RefusedLink, IsNotOpened) {
  GameFixture game(Levels(1));
  game.Start();
  game.Step();
  const auto log = CaptureLog(game.engine());
  SettingsManager& settings = OpenSettings(game);
  settings.privacyLink = GetParam().url;
  settings.termsLink = GetParam().url;
  settings.OnPrivacy();
  settings.OnServices();
  EXPECT_TRUE(game.session().headless().openedUrls().empty());
  // One warning for each of the two buttons: a refused link must not be dropped silently, nor
  // count as an error.
  EXPECT_EQ(log->warnings.size(), 2u);
  ExpectNoErrors(log->errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedLink,
                         ::testing::Values(UrlCase{"LocalFile", "file:///etc/passwd"},
                                           UrlCase{"Script", "javascript:alert(1)"},
                                           UrlCase{"NoHost", "https://"},
                                           UrlCase{"Space", "https://example.com/a b"},
                                           UrlCase{"NewLine", "https://example.com/\n"},
                                           UrlCase{"Mail", "mailto:x@example.com"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SettingsCase {
  const char* name;
  std::function<void(nlohmann::json&)> change;
  const char* names;  // the setting the message names
};

void PrintTo(const SettingsCase& c, std::ostream* out) {
  *out << c.name;
}

class GameSettingsFile : public ::testing::TestWithParam<SettingsCase> {};

// Starts from the game's real settings and spoils one entry per case, so that the refusal can have
// only that cause. Only std::invalid_argument is accepted; an exception of another type fails the
// test.
TEST_P(GameSettingsFile, RefusesBadSettingsWithoutShowingThePassword) {
  std::ifstream in(testing::EngineTest::AssetsPath() / "settings.json");
  nlohmann::json document = nlohmann::json::parse(in);
  const std::string password = document.at("savePassword").get<std::string>();
  GetParam().change(document);
  // The password as it stands after the change, or the original where the case removed it.
  const std::string tried = document.value("savePassword", password);
  try {
    GameSettings::FromJson(document);
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    const std::vector<std::string> message{error.what()};
    // Checked first, so that a failure below never prints a password.
    ASSERT_FALSE(AnyHolds(message, password) || AnyHolds(message, tried));
    EXPECT_THAT(message.front(), HasSubstr(GetParam().names));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameSettingsFile,
    ::testing::Values(
        SettingsCase{"PasswordTooShort",
                     [](nlohmann::json& d) {
                       // Exactly one character short of a valid password, the closest case to the
                       // length limit.
                       d["savePassword"] = d["savePassword"].get<std::string>().substr(1);
                     },
                     "savePassword"},
        SettingsCase{"PasswordWithSigns",
                     [](nlohmann::json& d) {
                       // Drops one character and adds a hyphen, which keeps the length valid. The
                       // refusal can then only come from the sign.
                       d["savePassword"] = d["savePassword"].get<std::string>().substr(1) + "-";
                     },
                     "savePassword"},
        SettingsCase{"PasswordMissing", [](nlohmann::json& d) { d.erase("savePassword"); },
                     "savePassword"},
        SettingsCase{"TwoAppLinks", [](nlohmann::json& d) { d["appLinks"].erase(2); }, "appLinks"},
        SettingsCase{"AppLinkNotHttp",
                     [](nlohmann::json& d) { d["appLinks"][1] = "javascript:alert(1)"; },
                     "appLinks"},
        SettingsCase{"PrivacyLinkAFile",
                     [](nlohmann::json& d) { d["privacyLink"] = "file:///etc/passwd"; },
                     "privacyLink"},
        SettingsCase{"TermsLinkMissing", [](nlohmann::json& d) { d.erase("termsLink"); },
                     "termsLink"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Connectivity gate -------------------------------------------------------------------

struct ReturnCase {
  const char* name;
  void (HeadlessBackend::*notify)(bool);
  // The two notifications have opposite senses: pausing with true leaves the game, while for focus
  // it is false. Leave sends this value and Return its opposite.
  bool leaving;  // the value that sends the game to the background
};

void PrintTo(const ReturnCase& c, std::ostream* out) {
  *out << c.name;
}

void Leave(GameFixture& game, const ReturnCase& how) {
  (game.session().headless().*how.notify)(how.leaving);
  // The notification is only queued by the call above and takes effect when the next frame runs,
  // so without this step the checks that follow would see the old state.
  game.Step();
}

void Return(GameFixture& game, const ReturnCase& how) {
  (game.session().headless().*how.notify)(!how.leaving);
  game.Step();
}

// Input, the network notice and the time scale are checked together, because the gate has to
// switch all three as one. A game with time running but input still off would be only half
// released.
void ExpectRunning(GameFixture& game) {
  EXPECT_TRUE(game.session().controller().isControl);
  EXPECT_FALSE(game.session().profile().networkNotice()->enabled());
  EXPECT_EQ(game.engine().time().timeScale(), 1.0f);
}

void ExpectHalted(GameFixture& game) {
  EXPECT_FALSE(game.session().controller().isControl);
  EXPECT_TRUE(game.session().profile().networkNotice()->enabled());
  EXPECT_EQ(game.engine().time().timeScale(), 0.0f);
}

class GateOnReturn : public ::testing::TestWithParam<ReturnCase> {};

// The gate looks at the network only at the moment the player comes back. The test goes through a
// return without network, a network that recovers unnoticed, a second failed return, and finally
// one that releases the game.
TEST_P(GateOnReturn, AReturnWithoutNetworkHaltsUntilAReturnWithOne) {
  GameFixture game(Levels(1));
  game.Start();
  game.Step(2);
  HeadlessBackend& backend = game.session().headless();
  backend.SetInternetReachability(NetworkReachability::kNotReachable);

  Leave(game, GetParam());
  ExpectRunning(game);  // only a return runs the gate
  Return(game, GetParam());
  ExpectHalted(game);
  game.Step(30);  // nothing polls the network in between
  // The network is back, but 30 more frames pass without a release: recovery alone does not lift
  // the halt; the player has to leave and return.
  backend.SetInternetReachability(NetworkReachability::kViaCarrier);
  game.Step(30);
  ExpectHalted(game);

  backend.SetInternetReachability(NetworkReachability::kNotReachable);
  Leave(game, GetParam());
  Return(game, GetParam());
  // A second failed return must leave the game halted, not toggle it back to running.
  ExpectHalted(game);

  backend.SetInternetReachability(NetworkReachability::kViaCarrier);
  Leave(game, GetParam());
  Return(game, GetParam());
  ExpectRunning(game);
  ExpectNoErrors(game.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, GateOnReturn,
                         ::testing::Values(ReturnCase{"Pause", &HeadlessBackend::QueuePause, true},
                                           ReturnCase{"Focus", &HeadlessBackend::QueueFocus,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gate, NoNetworkAtLaunchRunsNormally) {
  GameFixture game(Levels(1));
  // Set before Start(), so that the whole launch takes place without a network. It must not halt,
  // because a launch is not a return.
  game.session().headless().SetInternetReachability(NetworkReachability::kNotReachable);
  game.Start();
  game.Step(2);
  ExpectRunning(game);
  ExpectNoErrors(game.errors);
}

TEST(Gate, AReturnWithNetworkGivesInputBackAfterACompletion) {
  GameFixture game(Levels(2));
  game.Start();
  game.Step(2);
  // Finds the only mark needed to complete this level, which puts the game into the state where
  // input is off for a reason other than the gate.
  game.Tap(game.ScreenPointOf("Mark0"));
  ASSERT_FALSE(game.session().game().isPlaying);  // completed: input off on the result panel
  ASSERT_FALSE(game.session().controller().isControl);

  const ReturnCase pause{"Pause", &HeadlessBackend::QueuePause, true};
  Leave(game, pause);
  Return(game, pause);
  // The release sets input to on and does not restore what it was before, so it is on here
  // although the completed level had switched it off.
  ExpectRunning(game);
  ExpectNoErrors(game.errors);
}

// A halt sets the time scale to 0, and the guide must not freeze with it. The pulse, the delayed
// button and the closing fade are each followed to their end during the halt.
TEST(Gate, RealTimeWorkGoesOnWhileHalted) {
  const auto game = GuideGame(1);
  game->Step(2);
  game->session().headless().SetInternetReachability(NetworkReachability::kNotReachable);
  const ReturnCase focus{"Focus", &HeadlessBackend::QueueFocus, false};
  Leave(*game, focus);
  Return(*game, focus);
  ExpectHalted(*game);

  const Vec2 before = Pulse(*game).sizeDelta;
  // Ten frames are a sixth of the pulse's second, far from a full round, so an unchanged size can
  // only mean that the pulse has stopped.
  game->Step(10);
  EXPECT_NE(Pulse(*game).sizeDelta, before);
  game->Step(2 * kFramesPerSecond);
  EXPECT_TRUE(StepButton(*game, 1).interactable);
  PlayerSetting& profile = game->session().profile();
  profile.EndGuide();
  game->Step(kFramesPerSecond + 1);
  EXPECT_FALSE(profile.guidePanel()->gameObject().activeSelf());
  // Ending the guide must not release the gate as a side effect: input, notice and time scale are
  // still those of the halt.
  ExpectHalted(*game);
  ExpectNoErrors(game->errors);
}

}  // namespace
}  // namespace ts
