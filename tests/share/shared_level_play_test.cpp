// A shared level in the game: opened from its code, played by the bot to the
// end like a catalogue level, and gone again without a trace in the profile.
// A code that cannot be played is refused with the player's text, and the
// data folder stays as it was.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "app/autoplay_bot.h"
#include "app/command_line.h"
#include "app/scratch_folder.h"
#include "app/share_play.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "locale/localizer.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "profile/player_setting.h"
#include "share/share_code.h"
#include "share/shared_level.h"
#include "share_test_levels.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

// Every file of a folder with its content.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  // A folder that cannot be opened yields an empty map, since the error code turns the iterator
  // into its end. Paths are kept relative to the folder, so two snapshots are equal only when the
  // same files hold the same bytes; empty subfolders do not show.
  std::map<std::string, std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files[entry.path().lexically_relative(folder).string()] = text.str();
  }
  return files;
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The bot's line for the one level it played.
std::string PlayOne(GameSession& session) {
  // The bot reports on a C stream, so a temporary file takes its output and is rewound before the
  // first line is read back, up to 511 characters. With no output the line is empty. A failed run
  // is recorded without stopping the test, so the caller's checks can still print the line.
  std::FILE* out = std::tmpfile();
  std::string error;
  const bool played = AutoplayBot(session).Play(1, out, error);
  std::rewind(out);
  char line[512] = {};
  if (std::fgets(line, sizeof line, out) == nullptr) line[0] = '\0';
  std::fclose(out);
  EXPECT_TRUE(played) << error;
  return line;
}

class SharedLevelPlay : public ::testing::Test {
 protected:
  // Yard has index 0 in the catalogue and Barn index 1, and the tests rely on this order: levelNum
  // 0 means Yard, and RecordOf(1) is Barn's record.
  SharedLevelPlay()
      : game({Sketch("Yard", {Target("Hen", {0, 1, 0})}),
              Sketch("Barn", {Target("Cow", {-2, 1, 0}), Target("Pig", {2, 1, -1})})}) {}

  // Encodes the level file the fixture wrote, so the code carries a level that the catalogue also
  // holds under the same name.
  std::string CodeOfSketch(const std::string& name) {
    return EncodeShareCode(FileText(game.engine().resources().FileOf("Level/" + name)));
  }

  GameFixture game;
};

TEST_F(SharedLevelPlay, ASketchedLevelPlaysToTheEndAndLeavesTheProgressionAsItWas) {
  game.Start();
  game.Step(2);
  const std::string code = CodeOfSketch("Barn");
  // Taken after the opening frames, so that whatever starting up writes is in both snapshots and
  // only the shared level's play can make them differ.
  const auto before = Snapshot(game.dataPath());

  OpenShareCode(game.session(), code);
  ASSERT_TRUE(game.session().game().currentLevel);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Barn");
  // One step for each of Barn's targets, Cow and Pig; Yard has a single target.
  EXPECT_EQ(game.session().game().stepCount, 2);

  const std::string line = PlayOne(game.session());
  EXPECT_NE(line.find("\"name\":\"Barn\""), std::string::npos) << line;
  EXPECT_NE(line.find("\"stars\":3"), std::string::npos) << "the session's stars: " << line;
  EXPECT_FALSE(game.session().game().isPlaying) << "completed, its result shown";

  PlayerSetting& profile = game.session().profile();
  EXPECT_EQ(profile.levelNum, 0) << "the level reached stays";
  EXPECT_FALSE(profile.RecordOf(1).bestSeconds.has_value())
      << "the catalogue's Barn keeps no record";
  EXPECT_EQ(Snapshot(game.dataPath()), before) << "nothing of the profile was written";

  game.session().game().LevelRestart();  // the result panel's Next
  game.Step(4);
  ASSERT_TRUE(game.session().game().currentLevel);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Yard")
      << "Next goes on with the level reached";
}

// Skipping leads back to Yard with levelNum still 0: leaving a shared level does not count as a
// step through the catalogue.
TEST_F(SharedLevelPlay, SkippingASharedLevelReturnsToTheLevelReached) {
  game.Start();
  game.Step(2);
  OpenShareCode(game.session(), CodeOfSketch("Barn"));
  game.session().game().LevelSkip();
  game.Step(4);
  EXPECT_EQ(game.session().profile().levelNum, 0);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Yard");
}

// Here LevelRestart comes before the level is completed and gives Barn again; in the first test
// the same call after completion leads to Yard.
TEST_F(SharedLevelPlay, RestartingASharedLevelPlaysItAgain) {
  game.Start();
  game.Step(2);
  OpenShareCode(game.session(), CodeOfSketch("Barn"));
  game.session().game().LevelRestart();
  game.Step(4);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Barn");
}

// A code the game refuses: the player's text in the game's language, the
// reason, and a data folder as it was.
struct RefusedInPlay {
  const char* name;
  // A function, so that the code is built inside the running test and not while the parameter
  // table is set up.
  std::function<std::string()> code;
  const char* textKey;
  // A fragment of the technical reason, which must stand in the message beside the player's text.
  const char* reasonSays;
};

// SharedLevelPlay already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in Test a second time.
class RefusedCodes : public SharedLevelPlay, public ::testing::WithParamInterface<RefusedInPlay> {};

TEST_P(RefusedCodes, NameTheFaultAndTouchNothing) {
  game.Start();
  game.Step(2);
  const auto before = Snapshot(game.dataPath());
  const Localizer* localizer = FindLocalizer(game.engine());
  ASSERT_NE(localizer, nullptr);
  const std::optional<std::string> playerText = localizer->Text(GetParam().textKey);
  ASSERT_TRUE(playerText) << GetParam().textKey << " is in the string table";

  // Only a CommandLineError counts as a refusal; another exception type escapes the handler and
  // fails the test.
  try {
    OpenShareCode(game.session(), GetParam().code());
    ADD_FAILURE() << "the code was played";
  } catch (const CommandLineError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(*playerText), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reasonSays), std::string::npos) << message;
  }
  // More frames give a wrongly opened level or a late write the time to show.
  game.Step(3);
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Yard");
  EXPECT_EQ(Snapshot(game.dataPath()), before);
}

// The edit comes before the encoding, so the checksum matches the edited level and the refusal
// must come from its content.
nlohmann::json SmallWith(const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json level = testing::SmallLevel();
  edit(level);
  return level;
}

// The first four rows are wrong in the code itself: its alphabet, version, checksum or inflated
// size. The last three are well-formed codes around a level with one entry the game does not take.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCodes,
    ::testing::Values(
        RefusedInPlay{"BadText", [] { return std::string("not a code!"); }, "share.bad_text",
                      "base64"},
        RefusedInPlay{"NewerVersion", [] { return testing::CodeOfLevel(9, testing::SmallLevel()); },
                      "share.newer_version", "version 9"},
        RefusedInPlay{"WrongChecksum",
                      [] {
                        std::string code = EncodeShareCode(testing::SmallLevelText());
                        // In base64 the third character carries bits of the second and third
                        // bytes, which belong to the CRC after the version byte, so the version
                        // still reads right. Turning A into B, and anything else into A, changes
                        // the character whatever it was.
                        code[2] = code[2] == 'A' ? 'B' : 'A';
                        return code;
                      },
                      "share.wrong_checksum", "checksum"},
        RefusedInPlay{"ZipBomb",
                      [] { return testing::CodeOf(1, std::string(kMaxShareLevelBytes * 4, '[')); },
                      "share.too_large", "inflates past"},
        RefusedInPlay{"UnknownKit",
                      [] {
                        return EncodeShareCode(SmallWith([](nlohmann::json& level) {
                                                 level["children"].push_back({{"kit", "Dragon"}});
                                               }).dump());
                      },
                      "share.unknown_kit", "Dragon"},
        RefusedInPlay{"UnknownComponentField",
                      [] {
                        return EncodeShareCode(SmallWith([](nlohmann::json& level) {
                                                 level["components"][0]["zoomSpeed"] = 3;
                                               }).dump());
                      },
                      "share.unknown_field", "zoomSpeed"},
        RefusedInPlay{"HugeNumber",
                      [] {
                        return EncodeShareCode(SmallWith([](nlohmann::json& level) {
                                                 level["children"][0]["scale"] = {1e9, 1, 1};
                                               }).dump());
                      },
                      "share.number_out_of_range", "1000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A shipped level travels too: HarbourMorning from its code, played to the
// end on the real assets, in a scratch data folder.
TEST(SharedShippedLevel, HarbourMorningPlaysToTheEndFromItsCode) {
  // Declared before the session, so the folder is removed only after the session is destroyed.
  const ScratchFolder data("timeseek-share-test");
  SessionOptions options;
  const char* assets = std::getenv("TIMESEEK_ASSETS");
  options.assetsPath = assets != nullptr ? assets : "assets";
  options.dataPath = data.path();
  options.offline = true;
  options.seed = 3;
  GameSession session(options);
  session.WriteReturningProfile();
  session.Start();
  session.Step(2);
  // Sets the level reached to a known value, so the check after the play can tell whether the
  // shared level moved it.
  session.profile().levelNum = 0;
  OpenShareCode(session, EncodeShareCode(testing::ShippedLevelText("FarmyardDay")));
  const std::string line = PlayOne(session);
  EXPECT_NE(line.find("\"name\":\"FarmyardDay\""), std::string::npos) << line;
  EXPECT_EQ(session.profile().levelNum, 0);
  EXPECT_FALSE(session.profile().RecordOf(1).bestSeconds.has_value());
}

}  // namespace
}  // namespace ts
