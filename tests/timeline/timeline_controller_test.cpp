// The time slider and the level's timeline, kept in step both ways.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/timeline_player.h"
#include "platform/ui/slider.h"
#include "support/game_fixture.h"
#include "timeline/timeline_controller.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

// Builds a 10 s level in which a slider value v stands for 10 * v seconds, so a test can read the
// moment shown off the crab's place and the shell's presence.
class Scrubbing : public ::testing::Test {
 protected:
  Scrubbing() {
    auto tide = Target("Crab", {-4, 0, 0});
    // Over the ten seconds the crab goes from x = -4 to 4, so it stands at 0 at 5 s and at -2 at
    // 2.5 s.
    tide.movesTo = Vec3(4, 0, 0);
    auto shell = Target("Shell", {0, 0, 2});
    shell.activeSpan = std::make_pair(4.0, 6.0);
    auto level = Sketch("Beach", {tide, shell});
    level.duration = 10.0;
    // The same level twice, so that skipping the first lands on one of equal length.
    game = std::make_unique<GameFixture>(std::vector{level, level});
    game->Start();
    game->Step(2);
  }
  TimelineController& scrubber() {
    // Looked up on each call, since a skip changes the current level and with it the controller.
    return *game->session().game().currentLevel->gameObject().GetComponent<TimelineController>();
  }
  TimelinePlayer& timeline() { return *scrubber().timeline; }
  Slider& slider() { return game->session().timeSlider(); }

  std::unique_ptr<GameFixture> game;
};

TEST_F(Scrubbing, TheFirstSyncSeeksTheTimelineToTheSlider) {
  // The scene's slider starts at 0.5 and the timeline at its start.
  EXPECT_EQ(slider().value(), 0.5f);
  EXPECT_DOUBLE_EQ(timeline().time(), 5.0);
  EXPECT_FALSE(timeline().isPlaying());
  EXPECT_NEAR(game->TargetObject("Crab").transform().position().x, 0.0f, 1e-4f);
  EXPECT_TRUE(game->TargetObject("Shell").activeSelf());
}

TEST_F(Scrubbing, ADragShowsThatMomentForOneFrameAndPauses) {
  slider().SetValue(0.25f);
  game->Step();
  EXPECT_DOUBLE_EQ(timeline().time(), 2.5);
  EXPECT_FALSE(timeline().isPlaying());  // paused at the end of the frame
  EXPECT_NEAR(game->TargetObject("Crab").transform().position().x, -2.0f, 1e-4f);
  EXPECT_FALSE(game->TargetObject("Shell").activeSelf());
  EXPECT_EQ(scrubber().syncedValue, 0.25f);
  game->Step(5);
  EXPECT_DOUBLE_EQ(timeline().time(), 2.5);  // nothing moves while paused
}

TEST_F(Scrubbing, APlayingTimelineMovesTheSlider) {
  scrubber().Play();
  game->Step(30);  // half a second of play
  // From 5 s, half a second of play gives 5.5 s, and 5.5 / 10 puts the slider at 0.55.
  EXPECT_NEAR(timeline().time(), 5.5, 0.02);
  EXPECT_NEAR(slider().value(), 0.55f, 0.002f);
  EXPECT_EQ(slider().value(), scrubber().syncedValue);
}

// Calls something once, late in the next frame, as a control bound in the scene would.
class LateCall final : public Component {
 public:
  std::function<void()> call;
  void LateUpdate() override {
    // The exchange empties call before running it, so later frames do nothing.
    if (call) std::exchange(call, nullptr)();
  }
};

TEST_F(Scrubbing, StopRecordsWhereStoppingPutItAndTheSliderPullsItBack) {
  game->engine().CreateGameObject("Stop Button").AddComponent<LateCall>().call = [this] {
    scrubber().Stop();
  };
  game->Step();
  EXPECT_DOUBLE_EQ(timeline().time(), 0.0);
  // Stop records 0 while the slider stays at 0.5; that difference is what makes the next frame
  // seek to 0.5 * 10 = 5 s.
  EXPECT_EQ(scrubber().syncedValue, 0.0f);
  EXPECT_FALSE(timeline().isPlaying());
  game->Step();  // the slider still says 0.5: seek back
  EXPECT_DOUBLE_EQ(timeline().time(), 5.0);
}

TEST_F(Scrubbing, LengthResetMakesLaterSeeksUseTheNewDuration) {
  timeline().SetDuration(20.0);
  slider().SetValue(0.25f);
  game->Step();
  // Still 0.25 * 10: the new duration of 20 s counts only after LengthReset, when 0.5 gives 10 s.
  EXPECT_DOUBLE_EQ(timeline().time(), 2.5);
  scrubber().LengthReset();
  slider().SetValue(0.5f);
  game->Step();
  EXPECT_DOUBLE_EQ(timeline().time(), 10.0);
}

TEST_F(Scrubbing, TheRebuiltLevelFollowsTheSliderAtHalf) {
  // Moved off 0.5 first, so that finding 0.5 after the skip shows a reset and not a leftover.
  slider().SetValue(0.9f);
  game->Step();
  game->session().game().LevelSkip();
  game->Step(2);
  EXPECT_EQ(slider().value(), 0.5f);
  EXPECT_DOUBLE_EQ(timeline().time(), 5.0);
}

}  // namespace
}  // namespace ts
