// The moments the target pictures show: inside the first window in which the
// player can tap the target, away from its edges.
#include "app/target_moments.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using ::testing::HasSubstr;
using testing::LevelSketch;
using testing::Sketch;
using testing::Target;

struct RunCase {
  std::vector<bool> findable;
  std::optional<std::size_t> middle;
};

TEST(MiddleOfFirstRun, PicksTheMiddleOfTheFirstWindowOnly) {
  const RunCase cases[] = {
      {{}, std::nullopt},
      {{false, false, false}, std::nullopt},
      {{true}, 0},
      {{false, true, true, true, false}, 2},
      {{false, true, true, false, true, true, true, true}, 1},  // the earlier middle, first window
      {{false, false, true}, 2},                                // a window that runs to the end
      {{true, true, true, true, true}, 2},
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(MiddleOfFirstRun(c.findable), c.middle) << ::testing::PrintToString(c.findable);
  }
}

TEST(TargetMoments, FindsEachTargetInsideItsWindow) {
  auto evening = Target("Owl", {2, 0, 0});
  evening.activeSpan = std::make_pair(4.0, 6.0);  // of a ten-second timeline
  GameFixture game({Sketch("Campsite", {Target("Tent", {0, 0, 0}), evening})});
  game.Start();
  game.Step(2);
  const LevelMoments moments = FindTargetMoments(game.session(), 0, "Campsite");
  ASSERT_EQ(moments.targets.size(), 2u);
  EXPECT_EQ(moments.level, "Campsite");
  EXPECT_EQ(moments.targets[0].samplePath, "Images/Levels/Campsite/Target0");
  EXPECT_NEAR(moments.targets[0].time, 5.0, 1e-6) << "always there: the middle of the timeline";
  EXPECT_EQ(moments.targets[1].targetPath, "Stage/Campsite/Targets/Owl");
  EXPECT_GT(moments.targets[1].time, 4.25);
  EXPECT_LT(moments.targets[1].time, 5.5);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// A target there all along whose level says when it looks as it is found
// (from 7 s on): the picture shows it then, not at the middle of the timeline.
TEST(TargetMoments, PreferTheLevelsFindWindows) {
  LevelSketch level = Sketch("Rink", {Target("Skater", {0, 0, 0}), Target("Cup", {2, 0, 0})});
  level.edit = [](nlohmann::json& file) {
    file["components"][0]["findTimes"] = {{{7.0, 10.0}}, {{30.0, 40.0}}};  // the second: never
  };
  GameFixture game({level});
  game.Start();
  game.Step(2);
  const LevelMoments moments = FindTargetMoments(game.session(), 0, "Rink");
  ASSERT_EQ(moments.targets.size(), 2u);
  EXPECT_GE(moments.targets[0].time, 7.0);
  // No tappable moment inside its window: the first tappable run is taken.
  EXPECT_NEAR(moments.targets[1].time, 5.0, 1e-6);
}

TEST(TargetMoments, NamesTheTargetThatCannotBeFound) {
  GameFixture game({Sketch("Harbour", {Target("Boat", {40, 0, 0})})});  // far off the screen
  game.Start();
  game.Step(2);
  try {
    FindTargetMoments(game.session(), 0, "Harbour");
    FAIL() << "no moment can show the boat";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("level 'Harbour': target 0 'Stage/Harbour/Targets/Boat' "
                                        "cannot be tapped at any moment (off screen)"));
  }
}

}  // namespace
}  // namespace ts
