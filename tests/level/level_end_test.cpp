// After the last find the level is over: no tap counts as a miss any more,
// neither one on the result panel (also once a return to the game has given
// input back) nor one the scene still reports.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

struct AfterTheEnd {
  const char* name;
  std::function<void(GameFixture&)> tap;  // away from the target, the level over
};

class FinishedLevel : public ::testing::TestWithParam<AfterTheEnd> {};

TEST_P(FinishedLevel, CountsNoMoreMisses) {
  GameFixture game({Sketch("Yard", {Target("Hen", {-3, 0, 0})})});
  game.Start();
  game.Step(2);
  GameManager& manager = game.session().game();
  int misses = 0;
  manager.events.tapMissed.Listen("test", [&](Vec3) { ++misses; });
  GetParam().tap(game);  // in play: a miss
  ASSERT_EQ(misses, 1);

  game.Tap(game.ScreenPointOf("Hen"));
  ASSERT_FALSE(manager.isPlaying) << "not completed";
  game.Step(90);  // the result panel has faded in and takes presses
  GetParam().tap(game);
  GetParam().tap(game);
  EXPECT_EQ(misses, 1);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

constexpr Vec2 kEmptyGround{800, 1000};

INSTANTIATE_TEST_SUITE_P(
    Cases, FinishedLevel,
    ::testing::Values(
        // Leaving the game and coming back gives the player input again.
        AfterTheEnd{"TapAfterAReturn",
                    [](GameFixture& game) {
                      game.session().headless().QueuePause(true);
                      game.Step();
                      game.session().headless().QueuePause(false);
                      game.Step();
                      game.Tap(kEmptyGround);
                    }},
        // What the scene says of a tap that found nothing, wherever it came from.
        AfterTheEnd{"MissTheSceneReports",
                    [](GameFixture& game) {
                      game.session().game().NoteMissedTap(Vec3(kEmptyGround, 0.0f));
                    }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
