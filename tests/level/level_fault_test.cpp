// Levels that cannot be won: the hand-over names the level and the reason,
// sets the level up with nothing to find, and the game goes on to the next.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using nlohmann::json;
using testing::GameFixture;
using ::testing::HasSubstr;
using testing::Sketch;
using testing::Target;

struct FaultCase {
  const char* name;
  std::function<void(json& manager)> damage;  // to the LevelManager of "Farm"
  const char* reason;
};

class UnwinnableLevels : public ::testing::TestWithParam<FaultCase> {};

// Farm comes after a completed level, when input is off: the hand-over of
// a level that cannot be won must still turn it back on.
TEST_P(UnwinnableLevels, AreNamedAtHandOverAndTheGameGoesOn) {
  GameFixture game({Sketch("Harbour", {Target("Gull", {0, 0, 0})}),
                    Sketch("Farm", {Target("Hen", {0, 0, 0}), Target("Cat", {2, 0, 0})}),
                    Sketch("Bakery", {Target("Loaf", {0, 0, 0})})});
  game.EditLevel("Farm", [](json&, json& manager) { GetParam().damage(manager); });
  game.Start();
  game.Step(2);
  GameManager& manager = game.session().game();
  game.Tap(game.ScreenPointOf("Gull"));
  ASSERT_FALSE(manager.isPlaying);  // Harbour completed; the next level is Farm
  manager.LevelRestart();
  game.Step(2);

  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_THAT(game.errors[0],
              HasSubstr(std::string("level 1 'Farm' cannot be won: it ") + GetParam().reason));
  EXPECT_EQ(manager.currentLevel->gameObject().name(), "Farm");
  EXPECT_EQ(manager.step->text, "STEP 0/0");
  EXPECT_TRUE(game.session().controller().isControl);

  // A tap on what would be a target finds nothing, and says nothing.
  const Vec3 hen = Camera::main(game.engine())->WorldToScreenPoint(Vec3(0.0f));
  game.Tap(Vec2(hen.x, hen.y));
  EXPECT_EQ(manager.stepIndex, 0);
  EXPECT_EQ(game.errors.size(), 1u);

  manager.LevelSkip();
  game.Step(2);
  EXPECT_EQ(manager.currentLevel->gameObject().name(), "Bakery");
  EXPECT_EQ(manager.step->text, "STEP 0/1");
  game.Tap(game.ScreenPointOf("Loaf"));
  EXPECT_FALSE(manager.isPlaying);  // won
  EXPECT_EQ(game.errors.size(), 1u) << game.errors.back();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwinnableLevels,
    ::testing::Values(
        FaultCase{"NoTargets",
                  [](json& m) {
                    m["samples"] = json::array();
                    m["findObjs"] = json::array();
                  },
                  "has no targets"},
        FaultCase{"FewerObjectsThanPictures", [](json& m) { m["findObjs"].erase(1); },
                  "has 2 target pictures but only 1 target objects"},
        FaultCase{"TargetListedTwice", [](json& m) { m["findObjs"][1] = m["findObjs"][0]; },
                  "lists 'Hen' as target 0 and again as target 1; once found, a target cannot "
                  "be found again"},
        FaultCase{"TargetNotSet", [](json& m) { m["findObjs"][1] = nullptr; },
                  "has no object set for target 1"},
        // The progress counts in a byte: 256 would read as none.
        FaultCase{"MoreTargetsThanAByteCounts",
                  [](json& m) {
                    json samples = json::array();
                    json objects = json::array();
                    for (int k = 0; k < 256; ++k) {
                      samples.push_back(m["samples"][0]);
                      objects.push_back(m["findObjs"][k % 2]);
                    }
                    m["samples"] = samples;
                    m["findObjs"] = objects;
                  },
                  "has 256 targets; at most 255 can be counted"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
