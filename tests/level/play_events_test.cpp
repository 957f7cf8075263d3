// What the interface hears of play: a find, a tap that found nothing, and a
// listener that fails without stopping the others.
#include "level/play_events.h"

#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using testing::GameFixture;
using ::testing::HasSubstr;
using testing::Sketch;
using testing::Target;

TEST(PlayEvents, TellFindsMissesAndTheCompletion) {
  GameFixture game({Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0})})});
  game.Start();
  game.Step(2);
  GameManager& manager = game.session().game();
  std::vector<std::string> heard;
  manager.events.targetFound.Listen(
      "test", [&](std::uint8_t step, Vec3) { heard.push_back("found " + std::to_string(step)); });
  manager.events.tapMissed.Listen("test", [&](Vec3) { heard.push_back("missed"); });
  manager.events.levelCompleted.Listen("test", [&] { heard.push_back("completed"); });
  manager.events.targetFound.Listen("broken listener",
                                    [](std::uint8_t, Vec3) { throw std::runtime_error("boom"); });

  game.Tap(game.ScreenPointOf("Cat"));  // not the one sought yet
  game.Tap(Vec2(540, 1000));            // nothing there
  game.Tap(game.ScreenPointOf("Hen"));
  game.Tap(game.ScreenPointOf("Hen"));  // found already
  game.Tap(game.ScreenPointOf("Cat"));
  EXPECT_THAT(heard, ElementsAre("missed", "missed", "found 1", "missed", "found 2", "completed"));
  ASSERT_EQ(game.errors.size(), 2u);  // the broken listener, once per find
  EXPECT_THAT(game.errors[0], HasSubstr("broken listener: boom"));
  EXPECT_EQ(manager.stepIndex, 2);
}

}  // namespace
}  // namespace ts
