// A made or shared level's target pictures: photographed at the middle of
// the target's first find window, by a backend that draws; on the headless
// backend, which draws nothing, the level keeps the kits' pictures it came
// with and nothing is staged.
#include "pictures/target_pictures.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/kit_picture.h"
#include "editor/kit_shape.h"
#include "editor/level_edits.h"
#include "editor/level_writer.h"
#include "editor/try_made_level.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"
#include "support/engine_test.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;

struct MomentCase {
  const char* what;
  // The outer list has one entry for each target, the inner one its windows, with the start in x
  // and the end in y.
  std::vector<std::vector<Vec2>> findTimes;
  std::size_t index;
  double moment;
};

TEST(TargetPictureMoment, IsTheMiddleOfTheFirstFindWindow) {
  // The moment is the mean of the first window whose end is not before its start: {2, 6} gives 4,
  // and {6, 2}, {3, 5} skips the first and gives (3 + 5) / 2 = 4. Without such a window it is 0,
  // even when the index lies past the list.
  const std::vector<MomentCase> cases = {
      {"one window", {{{2.0f, 6.0f}}}, 0, 4.0},
      {"the first of two", {{{1.0f, 3.0f}, {5.0f, 9.0f}}}, 0, 2.0},
      {"a window of one moment", {{{7.0f, 7.0f}}}, 0, 7.0},
      {"the second target's own", {{{0.0f, 2.0f}}, {{4.0f, 8.0f}}}, 1, 6.0},
      {"a backwards window is passed over", {{{6.0f, 2.0f}, {3.0f, 5.0f}}}, 0, 4.0},
      {"no windows: the start", {{}}, 0, 0.0},
      {"no entry for the target: the start", {{{2.0f, 4.0f}}}, 3, 0.0},
  };
  for (const MomentCase& c : cases) {
    EXPECT_DOUBLE_EQ(TargetPictures::MomentOf(c.findTimes, c.index), c.moment) << c.what;
  }
}

// Adding twice leaves one component, so a level file can pass through this step again. A level
// without a component list gets one.
TEST(TargetPictureComponent, IsAddedToALevelFileOnce) {
  nlohmann::json level{{"name", "Yard"}, {"components", {{{"type", "LevelManager"}}}}};
  AddTargetPictures(level);
  AddTargetPictures(level);
  ASSERT_EQ(level["components"].size(), 2u);
  EXPECT_EQ(level["components"][1]["type"], "TargetPictures");
  nlohmann::json bare{{"name", "Bare"}};
  AddTargetPictures(bare);
  EXPECT_EQ(bare["components"].size(), 1u);
}

// Two cars of one kit, red and blue, both targets; the blue one arrives at 4 s.
MadeLevel TwoCars() {
  // The names that Place returns are how the later edits refer to each car. As both come from one
  // kit, both targets have the same kit picture, which the headless test relies on.
  LevelEdits edits;
  const std::string red = edits.Place("Car", KitPose{{-3, 0, 0}, 180, 2.0f, 1, true});
  const std::string blue = edits.Place("Car", KitPose{{3, 0, 0}, 180, 2.0f, 5, false});
  edits.Show(blue, 4.0, true);
  edits.MarkTarget(red);
  edits.MarkTarget(blue);
  return edits.level();
}

class HeadlessMadeLevel : public ::testing::Test {
 protected:
  // The game must exist before the copy, because assets() is derived from its data path. This form
  // of copy takes the files directly inside Kits and does not descend into subfolders.
  HeadlessMadeLevel() : game(Levels(1)) {
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits", assets() / "Kits");
  }
  std::filesystem::path assets() const { return game.dataPath().parent_path(); }
  GameManager& manager() { return game.session().game(); }
  nlohmann::json Written(const MadeLevel& level) {
    KitShapeCache shapes(game.engine().resources());
    // The return type is spelled out because a lambda would otherwise return a copy of the shape.
    // The reference points into the cache, which outlives the call.
    return WriteGameLevel(
        level, [&](std::string_view kit) -> const KitShape& { return shapes.Of(kit); },
        GameLevelOptions{"Cars", [](std::string_view kit) { return KitPicture(kit); }});
  }

  GameFixture game;
};

TEST_F(HeadlessMadeLevel, KeepsTheKitsPicturesAndLeavesTheSceneAsItWas) {
  game.Start();
  game.Step(2);
  TryMadeLevel(manager(), Written(TwoCars()));
  game.Step(3);
  ASSERT_TRUE(IsTrying(manager()));
  const LevelManager& level = *manager().currentLevel;
  // This check gives the following ones their meaning: the component is on the level, so unchanged
  // samples show that it left them alone, not that it was absent.
  ASSERT_NE(level.gameObject().GetComponent<TargetPictures>(), nullptr);
  ASSERT_EQ(level.samples.size(), 2u);
  for (const ImageRef& sample : level.samples) EXPECT_EQ(sample.path, KitPicture("Car"));
  EXPECT_EQ(testing::ObjectAt(game.engine(), "Canvas/Console/Sample").GetComponent<Image>()->sprite,
            ImageRef{KitPicture("Car")});
  // Nothing was staged: no picture camera was made.
  EXPECT_EQ(game.engine().Find("Picture Camera"), nullptr);
  // The message after << is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace ts
