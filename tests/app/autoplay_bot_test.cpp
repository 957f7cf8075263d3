// The whole play loop through the player's input path: the bot drags the time
// slider, taps targets and presses the result panel's button.
#include "app/autoplay_bot.h"

#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/level_checker.h"
#include "level/game_manager.h"
#include "profile/player_setting.h"
#include "support/captured_stream.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::Captured;
using testing::GameFixture;
using ::testing::HasSubstr;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

// Plays small made-up levels with the autoplay bot and runs the level checker over them, then
// looks for key phrases in the text each writes. The two levels built here are the common start,
// and several tests spoil one target by its index to provoke a certain complaint. Both the bot and
// the checker work on the session of a started game, so a changed level list needs a new fixture.
std::vector<testing::LevelSketch> TimedLevels() {
  auto late = Target("Owl", {2, 0, 0});
  late.activeSpan = std::make_pair(7.0, 9.0);  // only late in the evening
  auto early = Target("Lark", {-2, 0, 0});
  early.activeSpan = std::make_pair(0.0, 2.0);
  // The order matters: the Owl is there from 7 to 9 and the Lark, listed after it, from 0 to 2, so
  // in list order the slider must go forward and then back. Tests also reach the Owl as targets[1]
  // and the Lark as targets[2].
  return {Sketch("Campsite", {Target("Tent", {0, 0, 0}), late, early}),
          Sketch("Harbour", {Target("Boat", {0, 0, 2})})};
}

TEST(Autoplay, PlaysLevelsThroughTheSliderAndTaps) {
  GameFixture game(TimedLevels());
  game.Start();
  AutoplayBot bot(game.session());
  std::string error;
  bool played = false;
  // Captured returns the text written to the file, so the bot's own result comes out through the
  // captured variable.
  const std::string out = Captured([&](std::FILE* file) { played = bot.Play(2, file, error); });
  ASSERT_TRUE(played) << error;
  EXPECT_THAT(out, HasSubstr(R"({"level":0,"name":"Campsite","targets":3,"frames":)"));
  // The text stops after the first digit that can vary, so the exact time is left open.
  EXPECT_THAT(out, HasSubstr(R"(,"record":"00:0)"));
  EXPECT_THAT(out, HasSubstr(R"(,"stars":3})"));
  EXPECT_THAT(out, HasSubstr(R"("level":1,"name":"Harbour")"));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST(Autoplay, PlaysOnThroughTheClosingScreen) {
  GameFixture game(testing::Levels(30));
  game.Start();
  game.Step(2);
  game.session().profile().levelNum = PlayerSetting::kLastOrderedLevel;
  // The restart comes after the change of levelNum, so that the level now on the stage is the last
  // ordered one and the two levels asked of the bot lead across the ending.
  game.session().game().LevelRestart();
  AutoplayBot bot(game.session());
  std::string error;
  bool played = false;
  const std::string out = Captured([&](std::FILE* file) { played = bot.Play(2, file, error); });
  ASSERT_TRUE(played) << error;
  EXPECT_THAT(out, HasSubstr(R"({"level":29,"name":"Level29")"));
  EXPECT_TRUE(game.session().profile().EndingSeen());
  EXPECT_FALSE(ObjectAt(game.engine(), "Canvas/Ending").activeSelf());
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST(Autoplay, NamesTheTargetItCannotFind) {
  auto levels = TimedLevels();
  // The owl sits inside the lark, which can only be found after it.
  levels[0].targets[1].position = Vec3(-2, 0, 0);
  levels[0].targets[1].size = 1.0f;
  // Without a span the Lark is there at all times, so it also covers the Owl from 7 to 9.
  levels[0].targets[2].activeSpan.reset();
  GameFixture game(levels);
  game.Start();
  AutoplayBot bot(game.session());
  std::string error;
  EXPECT_FALSE(bot.Play(1, std::tmpfile(), error));
  EXPECT_THAT(error,
              HasSubstr("level 0 'Campsite': target 1 'Stage/Campsite/Targets/Owl' cannot be "
                        "tapped at any moment (hidden behind 'Stage/Campsite/Targets/Lark')"));
}

TEST(LevelChecker, FindsEveryTargetOrSaysWhy) {
  auto levels = TimedLevels();
  {
    GameFixture good(levels);
    good.Start();
    good.Step(2);
    const std::string report =
        Captured([&](std::FILE* file) { CheckLevels(good.session(), file); });
    EXPECT_THAT(report, HasSubstr("has 2 levels; the game plays 30 in order"));
    // The one fault is the length of the list, 2 levels where 30 are played; the targets
    // themselves add none.
    EXPECT_THAT(report, HasSubstr("2 levels checked, 1 faults"));
  }
  levels[1].targets[0].position = Vec3(40, 0, 0);  // far off the screen
  GameFixture bad(levels);
  bad.Start();
  bad.Step(2);
  const std::string faults = Captured([&](std::FILE* file) { CheckLevels(bad.session(), file); });
  EXPECT_THAT(faults, HasSubstr("level 1 'Harbour': target 0 'Stage/Harbour/Targets/Boat': cannot "
                                "be tapped at any moment (off screen)"));
}

TEST(LevelChecker, RefusesTargetsTooSmallForAFingerEvenAtTheClosestZoom) {
  auto levels = TimedLevels();
  levels[1].targets[0].size = 0.3f;  // a crumb at the widest view, and at the closest
  GameFixture game(levels);
  game.Start();
  game.Step(2);
  const std::string faults = Captured([&](std::FILE* file) { CheckLevels(game.session(), file); });
  EXPECT_THAT(faults, HasSubstr("level 1 'Harbour': target 0 'Stage/Harbour/Targets/Boat': is at "
                                "most"));
  EXPECT_THAT(faults, HasSubstr("pixels across where it can be tapped, at the closest zoom (48 "
                                "needed)"));
  // The full-sized targets of the other level pass.
  EXPECT_THAT(faults, ::testing::Not(HasSubstr("'Campsite': target")));
}

TEST(LevelChecker, AcceptsATargetThePinchBringsToAFingersSize) {
  auto levels = TimedLevels();
  levels[1].targets[0].size = 0.7f;  // under a finger at the widest view, over it zoomed in
  GameFixture game(levels);
  game.Start();
  game.Step(2);
  const std::string faults = Captured([&](std::FILE* file) { CheckLevels(game.session(), file); });
  // Only this target's complaint is excluded, because the short level list is still reported as a
  // fault.
  EXPECT_THAT(faults, ::testing::Not(HasSubstr("'Harbour': target 0")));
}

}  // namespace
}  // namespace ts
