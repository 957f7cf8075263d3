// Building levels under the stage: which frame each step lands in, the index
// read, never two levels at once, and a stored level number past the
// catalogue's end.
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/ui/slider.h"
#include "profile/game_settings.h"
#include "profile/player_setting.h"
#include "profile/save_service.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

std::vector<testing::LevelSketch> ThreeLevels() {
  return {Sketch("Harbour", {Target("Gull", {0, 0, 0})}),
          Sketch("Farm", {Target("Hen", {0, 0, 0}), Target("Cat", {2, 0, 0})}),
          Sketch("Bakery", {Target("Loaf", {0, 0, 0})})};
}

// Names of the live levels under the stage.
std::vector<std::string> LevelsOnStage(GameFixture& game) {
  std::vector<std::string> names;
  Transform& stage = game.Stage().transform();
  for (int i = 0; i < stage.childCount(); ++i) {
    GameObject& child = stage.GetChild(i).gameObject();
    if (child.alive()) names.push_back(child.name());
  }
  return names;
}

TEST(BuildLevel, FirstBuildExistsAfterStartAndIsHandedOverOneFrameLater) {
  GameFixture game(ThreeLevels());
  game.Start();
  game.Step();  // the loader starts: catalogue, template and the level itself
  EXPECT_THAT(LevelsOnStage(game), ::testing::ElementsAre("Harbour"));
  EXPECT_EQ(game.session().game().currentLevel, nullptr);
  game.Step();
  ASSERT_NE(game.session().game().currentLevel, nullptr);
  EXPECT_EQ(game.session().game().step->text, "STEP 0/1");
  // Placed at the origin, whatever the template says.
  EXPECT_EQ(game.Stage().transform().GetChild(0).position(), Vec3(0.0f));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

struct RebuildCase {
  const char* name;
  void (GameManager::*operation)();
  std::vector<std::string> nextLevel;
};

class Rebuilds : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(Rebuilds, TakeTwoFramesAndBuildTheLevelTheProfileNames) {
  GameFixture game(ThreeLevels());
  game.Start();
  game.Step(2);
  GameManager& manager = game.session().game();

  (manager.*GetParam().operation)();  // as a button's click would, between frames
  game.Step();
  // The old level went at the end of the last frame; the new one exists now.
  EXPECT_EQ(LevelsOnStage(game), GetParam().nextLevel);
  EXPECT_EQ(manager.currentLevel, nullptr);  // the old one is gone, the new one not handed over
  EXPECT_EQ(game.session().timeSlider().value(), 0.5f);
  game.Step();
  ASSERT_NE(manager.currentLevel, nullptr);
  EXPECT_EQ(manager.currentLevel->gameObject().name(), GetParam().nextLevel.front());
  EXPECT_EQ(&game.Stage().transform().GetChild(0).gameObject(),
            &manager.currentLevel->gameObject());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rebuilds,
    ::testing::Values(
        RebuildCase{"RestartBuildsTheSameLevel", &GameManager::LevelRestart, {"Harbour"}},
        RebuildCase{"SkipBuildsTheNextLevel", &GameManager::LevelSkip, {"Farm"}}),
    [](const auto& info) { return info.param.name; });

TEST(BuildLevel, TwoRebuildsAtOnceNeverLeaveTwoLevels) {
  GameFixture game(ThreeLevels());
  game.Start();
  game.Step(2);
  GameManager& manager = game.session().game();
  manager.LevelSkip();
  manager.LevelSkip();  // before the first has finished
  for (int frame = 0; frame < 8; ++frame) {
    game.Step();
    EXPECT_LE(LevelsOnStage(game).size(), 1u) << "frame " << frame;
  }
  EXPECT_EQ(game.session().profile().levelNum, 2);
  EXPECT_EQ(manager.currentLevel->gameObject().name(), "Bakery");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST(BuildLevel, AMissingTemplateStopsTheBuildWithItsPath) {
  GameFixture game(ThreeLevels());
  std::filesystem::remove(game.engine().resources().FileOf("Level/Farm"));
  game.Start();
  game.Step(2);
  game.session().game().LevelSkip();
  game.Step(3);
  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_THAT(game.errors[0], ::testing::HasSubstr("Farm.json: cannot open"));
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Harbour");
}

TEST(BuildLevel, ADamagedCatalogueIsReportedWithItsPathAndReason) {
  GameFixture game(ThreeLevels());
  std::ofstream(game.engine().resources().FileOf("LevelData/LevelDataA"))
      << R"({"levelList": [{"nam)";
  game.Start();
  game.Step(3);
  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_THAT(game.errors[0], ::testing::HasSubstr("(BuildLevel) Start: "));
  EXPECT_THAT(game.errors[0], ::testing::HasSubstr("LevelDataA.json: not valid JSON"));
  EXPECT_TRUE(LevelsOnStage(game).empty());
}

TEST(BuildLevel, ARebuildAfterAFailedFirstBuildFillsTheEmptyStage) {
  GameFixture game(ThreeLevels());
  std::filesystem::remove(game.engine().resources().FileOf("Level/Harbour"));
  game.Start();
  game.Step(2);
  ASSERT_TRUE(LevelsOnStage(game).empty());
  game.session().game().LevelSkip();  // nothing on the stage to remove
  game.Step(2);
  EXPECT_THAT(LevelsOnStage(game), ::testing::ElementsAre("Farm"));
  ASSERT_EQ(game.errors.size(), 1u) << "only the missing template: " << game.errors.back();
  EXPECT_THAT(game.errors[0], ::testing::HasSubstr("Harbour.json: cannot open"));
}

// --- A stored level number past the catalogue (an older or edited save) ---------

// The profile's two files with `level` and the order, as a save of an older
// game left them.
void StoreProfile(GameFixture& game, std::uint16_t level, bool random) {
  Engine& engine = game.engine();
  const ProfileSettings pass{
      ProfileSettings::Encryption::kAes,
      engine.resources().Load<GameSettings>(GameSettings::kPath)->savePassword};
  SaveStore& store = SaveService::Of(engine);
  store.Write("level", level, PlayerSetting::kSecretFile, &pass);
  store.Write("random", random, PlayerSetting::kPlainFile);
}

std::uint16_t StoredLevel(GameFixture& game) {
  PlayerSetting& profile = game.session().profile();
  return SaveService::Of(game.engine())
      .Read<std::uint16_t>("level", PlayerSetting::kSecretFile, &profile.pass);
}

// The name of the level in play, after a build has had its two frames.
std::string LevelInPlay(GameFixture& game) {
  const std::vector<std::string> onStage = LevelsOnStage(game);
  EXPECT_EQ(onStage.size(), 1u);
  LevelManager* level = game.session().game().currentLevel.get();
  if (level == nullptr) return "(none)";
  EXPECT_EQ(onStage, std::vector<std::string>{level->gameObject().name()});
  return level->gameObject().name();
}

void FindEveryTarget(GameFixture& game) {
  GameManager& manager = game.session().game();
  std::vector<std::string> targets;
  for (const auto& target : manager.currentLevel->findObjs) targets.push_back(target->name());
  for (const std::string& target : targets) game.Tap(game.ScreenPointOf(target));
}

struct StoredLevelCase {
  const char* name;
  std::uint16_t stored;
  bool random;
};

class StoredLevelsPastTheCatalogue : public ::testing::TestWithParam<StoredLevelCase> {};

TEST_P(StoredLevelsPastTheCatalogue, AreBuiltPlayedRestartedAndSkipped) {
  const StoredLevelCase& c = GetParam();
  const std::vector<testing::LevelSketch> levels = ThreeLevels();
  GameFixture game(levels);
  StoreProfile(game, c.stored, c.random);
  game.Start();
  game.Step(2);
  PlayerSetting& profile = game.session().profile();
  GameManager& manager = game.session().game();

  // In order: the catalogue's last level, the number kept for the progression.
  // At random: a draw over the catalogue, which is now the level in play.
  const std::string first = LevelInPlay(game);
  if (c.random) {
    ASSERT_LT(profile.levelNum, levels.size());
    EXPECT_EQ(first, levels[profile.levelNum].name);
  } else {
    EXPECT_EQ(first, "Bakery");
    EXPECT_EQ(profile.levelNum, c.stored);
  }
  EXPECT_EQ(StoredLevel(game), c.stored) << "the load leaves the save file alone";

  manager.LevelRestart();  // during play: the same level again
  game.Step(2);
  EXPECT_EQ(LevelInPlay(game), first);

  const std::uint16_t played = profile.levelNum;
  FindEveryTarget(game);
  EXPECT_FALSE(manager.isPlaying) << "the level completes";
  // The completion's SaveLevel: from past the end in order, random order from
  // now on; at random, a level other than the one just played.
  EXPECT_TRUE(profile.isRandom);
  EXPECT_TRUE(SaveService::Of(game.engine()).Read<bool>("random", PlayerSetting::kPlainFile));
  EXPECT_LT(profile.levelNum, PlayerSetting::kRandomLevelCount);
  if (c.random) {
    EXPECT_NE(profile.levelNum, played);
  }
  EXPECT_EQ(StoredLevel(game), profile.levelNum);

  manager.LevelRestart();  // on the result panel: the next level
  game.Step(2);
  EXPECT_TRUE(manager.isPlaying);
  EXPECT_NE(LevelInPlay(game), "(none)");

  manager.LevelSkip();
  game.Step(2);
  EXPECT_NE(LevelInPlay(game), "(none)");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredLevelsPastTheCatalogue,
                         ::testing::Values(StoredLevelCase{"FortyInOrder", 40, false},
                                           StoredLevelCase{"FortyAtRandom", 40, true},
                                           StoredLevelCase{"LargestInOrder", 65535, false},
                                           StoredLevelCase{"LargestAtRandom", 65535, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
