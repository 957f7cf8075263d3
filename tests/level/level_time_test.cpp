// The level's time as the player earns it: played on the game's clock in
// whole seconds, it gives the stars at the minute marks (a minute keeps three,
// two minutes keep two), and it stands still while the game is halted.
#include <string>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "platform/input.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

// One level with one target, handed over and in play from its first second.
class OneTargetLevel {
 public:
  OneTargetLevel() : game({Sketch("One", {Target("Only", {0, 0, 0})})}) {
    game.Start();
    game.Step(2);
  }
  GameManager& manager() { return game.session().game(); }
  // Seconds of play, one frame each: whole seconds add up exactly.
  void PlaySeconds(int seconds) {
    for (int second = 0; second < seconds; ++second) game.session().StepSeconds(1.0f);
  }
  // The find's press comes in a frame of a whole second, so the level ends
  // with the clock at a whole number of seconds.
  void FindInTheNextSecond() {
    const Vec2 only = game.ScreenPointOf("Only");
    game.session().headless().QueueInput(InputFrame{only, true, {}, 0.0f, {}});
    game.session().StepSeconds(1.0f);
    game.Release(only);
  }
  int StarsShown() {
    int shown = 0;
    for (const Ref<GameObject>& star : manager().stars) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }

  GameFixture game;
};

struct FinishCase {
  int seconds;
  const char* record;
  int stars;
};

class FinishTime : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishTime, GivesTheStarsOfItsMinute) {
  OneTargetLevel level;
  ASSERT_EQ(level.manager().elapsedTime, 0.0f);
  level.PlaySeconds(GetParam().seconds - 1);
  level.FindInTheNextSecond();
  GameManager& m = level.manager();
  ASSERT_FALSE(m.isPlaying) << "not completed";
  EXPECT_EQ(m.elapsedTime, static_cast<float>(GetParam().seconds));
  EXPECT_EQ(m.record->text, GetParam().record);
  EXPECT_EQ(level.StarsShown(), GetParam().stars);
  // The levels screen keeps the stars the result panel showed.
  EXPECT_EQ(level.game.session().profile().RecordOf(0).stars, GetParam().stars);
  EXPECT_TRUE(level.game.errors.empty()) << level.game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishTime,
                         ::testing::Values(FinishCase{59, "00:59", 3}, FinishCase{60, "01:00", 3},
                                           FinishCase{61, "01:01", 2}, FinishCase{120, "02:00", 2},
                                           FinishCase{121, "02:01", 1}),
                         [](const auto& info) {
                           return std::to_string(info.param.seconds) + "Seconds";
                         });

// Offline, the game halts (its clock scaled to nothing, input off) until the
// network is back on a return to the foreground: those minutes are no play.
TEST(HaltedGame, KeepsTheLevelTimeStill) {
  OneTargetLevel level;
  HeadlessBackend& backend = level.game.session().headless();
  const auto returnToTheGame = [&] {
    backend.QueuePause(true);
    level.game.Step();
    backend.QueuePause(false);
    level.game.Step();
  };
  level.PlaySeconds(10);
  backend.SetInternetReachability(NetworkReachability::kNotReachable);
  returnToTheGame();
  ASSERT_EQ(level.game.engine().time().timeScale(), 0.0f) << "the game did not halt";
  const float halted = level.manager().elapsedTime;
  level.PlaySeconds(100);
  EXPECT_EQ(level.manager().elapsedTime, halted);

  backend.SetInternetReachability(NetworkReachability::kViaLocalArea);
  returnToTheGame();
  ASSERT_EQ(level.game.engine().time().timeScale(), 1.0f) << "the game did not resume";
  level.PlaySeconds(9);
  level.FindInTheNextSecond();
  ASSERT_FALSE(level.manager().isPlaying) << "not completed";
  EXPECT_EQ(level.manager().record->text, "00:20");
  EXPECT_EQ(level.StarsShown(), 3);
  EXPECT_TRUE(level.game.errors.empty()) << level.game.errors.front();
}

}  // namespace
}  // namespace ts
