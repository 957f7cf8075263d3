// A made level written in the game's format plays as a shipped level plays:
// from the catalogue, and tried from the editor without moving the player's
// progression or records.
#include <filesystem>

#include <gtest/gtest.h>

#include "editor/kit_shape.h"
#include "editor/level_edits.h"
#include "editor/level_writer.h"
#include "editor/try_made_level.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"
#include "support/file_bytes.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;

// A yard: a hen that walks across, hidden for a while, a dog, a house.
MadeLevel Yard() {
  LevelEdits edits;
  const std::string cat = edits.Place("Cat", KitPose{{-2, 0, 0}, 180, 2.5f, 2, true});
  edits.Place("House", KitPose{{0, 0, 6}, 180, 1.0f, 0, true});
  const std::string dog = edits.Place("Dog", KitPose{{3, 0, -1}, 180, 2.5f, 0, true});
  edits.MoveTo(cat, 8.0, {2, 0, 0});
  edits.Paint(cat, 8.0, 5);
  edits.Show(dog, 9.0, false);
  edits.MarkTarget(cat);
  edits.MarkTarget(dog);
  edits.SetClue(0, {"the cat that crosses", "穿过院子的猫"});
  edits.SetClue(1, {"the dog that leaves", "离开的狗"});
  return edits.level();
}

class MadeLevelPlay : public ::testing::Test {
 protected:
  MadeLevelPlay() : game(Levels(2)) {
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits", assets() / "Kits");
  }
  std::filesystem::path assets() const { return game.dataPath().parent_path(); }
  GameManager& manager() { return game.session().game(); }
  PlayerSetting& profile() { return game.session().profile(); }
  nlohmann::json Written(const MadeLevel& level, const std::string& root) {
    KitShapeCache shapes(game.engine().resources());
    GameLevelOptions options;
    options.rootName = root;
    return WriteGameLevel(
        level, [&](std::string_view kit) -> const KitShape& { return shapes.Of(kit); }, options);
  }
  // The middle of the target's collider on the screen.
  Vec2 PointOf(const std::string& target) {
    const GameObject& object = game.TargetObject(target);
    const Vec3 centre =
        object.transform().TransformPoint(object.GetComponent<BoxCollider>()->center);
    const Vec3 screen = Camera::main(game.engine())->WorldToScreenPoint(centre);
    return Vec2(screen.x, screen.y);
  }
  // At 2 s, when both targets are shown.
  void FindAll() {
    game.session().timeSlider().SetValue(0.2f);
    for (const char* target : {"Cat1", "Dog1"}) {
      game.Step(20);
      game.Tap(PointOf(target));
    }
  }

  GameFixture game;
};

TEST_F(MadeLevelPlay, WrittenIntoTheCatalogueItPlaysToItsEnd) {
  const nlohmann::json level = Written(Yard(), "Level0");
  game.EditLevel("Level0", [&](nlohmann::json& file, nlohmann::json&) { file = level; });
  game.Start();
  game.Step(3);
  ASSERT_EQ(manager().stepCount, 2);
  const LevelManager& built = *manager().currentLevel;
  EXPECT_EQ(built.clues.at(1).zh, "离开的狗");
  EXPECT_EQ(built.findTimes.at(1).size(), 1u);  // shown until 9 s
  EXPECT_FLOAT_EQ(built.findTimes[1][0].y, 9.0f);
  FindAll();
  EXPECT_EQ(manager().stepIndex, 2);
  EXPECT_EQ(profile().levelNum, 1);  // a catalogue level moves the game on
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(MadeLevelPlay, TriedFromTheEditorItPlaysWithoutMovingTheProgressionOn) {
  game.Start();
  game.Step(2);
  const std::string records = testing::Slurp(game.dataPath() / PlayerSetting::kRecordsFile);
  int completions = 0;
  manager().events.levelCompleted.Listen("MadeLevelPlayTest", [&] { ++completions; });
  TryMadeLevel(manager(), Written(Yard(), "Yard"));
  game.Step(3);
  ASSERT_TRUE(IsTrying(manager()));
  ASSERT_EQ(manager().currentLevel->gameObject().name(), "Yard");
  ASSERT_EQ(manager().stepCount, 2);

  // Taps in the wrong order find nothing, as in any level.
  game.session().timeSlider().SetValue(0.2f);
  game.Step(20);
  game.Tap(PointOf("Dog1"));
  EXPECT_EQ(manager().stepIndex, 0);
  FindAll();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(manager().isPlaying);  // the result is shown, with its record and stars
  EXPECT_EQ(profile().levelNum, 0);
  EXPECT_EQ(testing::Slurp(game.dataPath() / PlayerSetting::kRecordsFile), records);

  // Skipped, a try moves nothing on either; ended, the player's level is back.
  TryMadeLevel(manager(), Written(Yard(), "Yard"));
  game.Step(3);
  manager().LevelSkip();
  game.Step(3);
  EXPECT_EQ(profile().levelNum, 0);
  EndTry(manager());
  game.Step(3);
  EXPECT_FALSE(IsTrying(manager()));
  EXPECT_EQ(manager().currentLevel->gameObject().name(), "Level0");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace ts
