// Building levels under the stage: which frame each step lands in, the index
// read, and never two levels at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"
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
  EXPECT_EQ(&game.Stage().transform().GetChild(0).gameObject(), &manager.currentLevel->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Cases, Rebuilds,
                         ::testing::Values(RebuildCase{"RestartBuildsTheSameLevel",
                                                       &GameManager::LevelRestart, {"Harbour"}},
                                           RebuildCase{"SkipBuildsTheNextLevel",
                                                       &GameManager::LevelSkip, {"Farm"}}),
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

// A first level that cannot be read leaves the stage empty: skipping it
// must still build the next one.
TEST(BuildLevel, AFailedFirstBuildLeavesNoLevelAndTheNextBuildStillWorks) {
  GameFixture game(ThreeLevels());
  std::ofstream(game.engine().resources().FileOf("Level/Harbour")) << R"({"name": "Harbour",)";
  game.Start();
  game.Step(2);
  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_THAT(game.errors[0], ::testing::HasSubstr("Harbour.json: not valid JSON"));
  EXPECT_TRUE(LevelsOnStage(game).empty());

  game.session().game().LevelSkip();
  game.Step(2);
  EXPECT_THAT(LevelsOnStage(game), ::testing::ElementsAre("Farm"));
  ASSERT_NE(game.session().game().currentLevel, nullptr);
  EXPECT_EQ(game.session().game().step->text, "STEP 0/2");
  EXPECT_EQ(game.errors.size(), 1u) << game.errors.back();
}

TEST(BuildLevel, ADamagedCatalogueIsReportedWithItsPathAndReason) {
  GameFixture game(ThreeLevels());
  std::ofstream(game.engine().resources().FileOf("LevelData/LevelDataA")) << R"({"levelList": [{"nam)";
  game.Start();
  game.Step(3);
  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_THAT(game.errors[0], ::testing::HasSubstr("(BuildLevel) Start: "));
  EXPECT_THAT(game.errors[0], ::testing::HasSubstr("LevelDataA.json: not valid JSON"));
  EXPECT_TRUE(LevelsOnStage(game).empty());
}

}  // namespace
}  // namespace ts
