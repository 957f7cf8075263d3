// With reduced motion asked for, nothing of the interface's answers moves on
// its own: the hint's camera is there at once, a found picture is in its
// square at once, a found target does not swell, the guide's pulse and a
// missed tap's ring stand still. Each case runs both ways, so that it also
// shows the motion it stops.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "answers/find_flight.h"
#include "answers/missed_tap_ring.h"
#include "answers/progress_row.h"
#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/hint_ladder.h"
#include "platform/ui/rect_transform.h"
#include "profile/comfort.h"
#include "profile/player_setting.h"
#include "support/answer_pieces.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::AnswerPieces;
using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

// Turns a duration in seconds into a number of Step frames. It has to agree with the frame length
// the fixture steps by.
constexpr int kFramesPerSecond = 60;

// The profile belongs to the case because the game is built from it before check runs. The guide
// case needs a new player, the others a returning one.
struct MotionCase {
  const char* name;
  GameFixture::Profile profile;
  // Runs the answer and checks it: still when `reduced`, moving when not.
  std::function<void(GameFixture& game, bool reduced)> check;
};

// GoogleTest finds this by argument lookup and prints the name. Without it, a failure would show
// the struct's raw bytes.
void PrintTo(const MotionCase& c, std::ostream* out) {
  *out << c.name;
}

Vec2 ScreenMiddle(GameFixture& game) {
  const ScreenSize screen = game.engine().screenSize();
  return Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) * 0.5f;
}

void HintGlide(GameFixture& game, bool reduced) {
  auto& ladder = *ObjectAt(game.engine(), "Canvas/Console/Hint").GetComponent<HintLadder>();
  // With no cooldown, the second tap can follow the first within a few frames and still count.
  ladder.cooldownSeconds = 0.0f;
  const Vec2 button = ObjectAt(game.engine(), "Canvas/Console/Hint")
                          .GetComponent<RectTransform>()
                          ->screenRect()
                          .center();
  game.Tap(button);  // no stretches written: "where"
  game.Step();
  // A failed ASSERT leaves this helper only. The calling test goes on to its own check of the
  // game's errors.
  ASSERT_EQ(ladder.nextStep(), HintLadder::Step::kThere);
  game.Tap(button);  // "there"
  game.Step();
  const PlayerController& controller = game.session().controller();
  // Read after the step, so the point is where the hen appears through the camera as it stands
  // now, one frame into the answer.
  const Vec2 hen = game.ScreenPointOf("Hen");
  // One frame is enough to tell the two apart: a reduced hint has already arrived at the closest
  // view with the hen in the middle, while a gliding one is still wider and keeps the player's
  // input off.
  if (reduced) {
    EXPECT_FLOAT_EQ(controller.view, controller.viewMin) << "zoomed in at once";
    EXPECT_NEAR(hen.x, ScreenMiddle(game).x, 1.0f);
    EXPECT_NEAR(hen.y, ScreenMiddle(game).y, 1.0f);
    EXPECT_TRUE(controller.isControl) << "nothing holds the camera";
  } else {
    EXPECT_GT(controller.view, controller.viewMin) << "still gliding";
    EXPECT_FALSE(controller.isControl);
  }
}

void FoundPictureFlight(GameFixture& game, bool reduced) {
  const auto& row = *ObjectAt(game.engine(), "Canvas/Console/Progress").GetComponent<ProgressRow>();
  game.Tap(game.ScreenPointOf("Hen"));
  // Looked up straight after the tap, before the flight has had time to end.
  const auto flyers = AnswerPieces(game.engine(), FindFlight::kFlyerName);
  if (reduced) {
    EXPECT_TRUE(flyers.empty());
    EXPECT_TRUE(row.IsTicked(0)) << "the picture is in its square at once";
  } else {
    EXPECT_EQ(flyers.size(), 1u);
    EXPECT_FALSE(row.IsTicked(0)) << "the square waits for the picture";
  }
  // The cast drops the fraction, and two more frames make up for it. A flight of 0.51 s would be
  // 30.6 frames, cut to 30 and stepped as 32.
  game.Step(static_cast<int>(FindFlight::kSeconds * kFramesPerSecond) + 2);
  EXPECT_TRUE(row.IsTicked(0)) << "either way it ends ticked";
}

void FoundTargetPop(GameFixture& game, bool reduced) {
  Transform& hen = game.TargetObject("Hen").transform();
  // The resting scale is read before the tap, so the comparison holds whatever scale the target
  // was built with.
  const Vec3 rest = hen.localScale();
  game.Tap(game.ScreenPointOf("Hen"));
  game.Step(6);  // 0.1 s: on its way up
  if (reduced) {
    EXPECT_EQ(hen.localScale(), rest);
  } else {
    // The swelling must be plain to see: a target resting at 1 has to be above 1.05 by now.
    EXPECT_GT(hen.localScale().x, rest.x * 1.05f);
  }
}

void GuidePulse(GameFixture& game, bool reduced) {
  PlayerSetting& profile = game.session().profile();
  profile.guideNum = 1;
  profile.StartGuide();
  // The pulse is found by its place as the second child of the step, so reordering those children
  // would make this test measure something else.
  const auto& pulse = *ObjectAt(game.engine(), "Canvas/Guide/Step1")
                           .transform()
                           .GetChild(1)
                           .gameObject()
                           .GetComponent<RectTransform>();
  // Two samples, a quarter and a half of a second in, tell a moving pulse from a still one. The
  // full run also needs the pulse to be longer at the second sample than at the first.
  game.Step(15);
  const Vec2 quarter = pulse.sizeDelta;
  game.Step(15);
  const Vec2 half = pulse.sizeDelta;
  if (reduced) {
    EXPECT_EQ(quarter, half);
    EXPECT_FLOAT_EQ(half.x, 300.0f) << "it stands at its full length";
  } else {
    EXPECT_GT(half.x, quarter.x) << "it grows";
  }
}

void MissedTapRingGrowth(GameFixture& game, bool reduced) {
  // The top left corner below the interface band: no target there.
  const ScreenSize screen = game.engine().screenSize();
  game.Tap(Vec2(40.0f, static_cast<float>(screen.height) * 0.6f));
  const auto rings = AnswerPieces(game.engine(), MissedTapRing::kRingName);
  // Exactly one ring must exist before rings[0] is read. The same pointer is used again six frames
  // later, so the ring has to live at least that long.
  ASSERT_EQ(rings.size(), 1u);
  const float first = rings[0]->transform().localScale().x;
  game.Step(6);
  const float later = rings[0]->transform().localScale().x;
  if (reduced) {
    // Still means at full scale from the first look, not frozen at the small scale where the
    // growth would begin.
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(later, 1.0f);
  } else {
    EXPECT_LT(first, 0.8f);
    EXPECT_GT(later, first);
  }
}

class ReducedMotion : public ::testing::TestWithParam<std::tuple<MotionCase, bool>> {};

// The setting is switched after the game has started and before the answer is triggered, so the
// answer has to read it when it begins.
TEST_P(ReducedMotion, StopsTheAnswersMotionAndOnlyThen) {
  const auto& [motion, reduced] = GetParam();
  // The hen stands off the middle at x = -3, so the hint has to move the camera to centre it. Two
  // more targets remain after the hen is found.
  GameFixture game({Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0}),
                                    Target("Dog", {0, 0, 3})})},
                   motion.profile);
  game.Start();
  game.Step(3);
  Comfort* comfort = FindComfort(game.engine());
  ASSERT_NE(comfort, nullptr);
  // Both runs must begin with the motion on. If the default were reduced, the full run would only
  // be testing the switch back.
  ASSERT_FALSE(comfort->reduceMotion) << "off unless asked for";
  comfort->reduceMotion = reduced;
  motion.check(game, reduced);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// Five cases times two settings give ten tests, named like HintGlideReduced and HintGlideFull.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReducedMotion,
    ::testing::Combine(
        ::testing::Values(
            MotionCase{"HintGlide", GameFixture::Profile::kReturningPlayer, HintGlide},
            MotionCase{"FoundPictureFlight", GameFixture::Profile::kReturningPlayer,
                       FoundPictureFlight},
            MotionCase{"FoundTargetPop", GameFixture::Profile::kReturningPlayer, FoundTargetPop},
            MotionCase{"GuidePulse", GameFixture::Profile::kNewPlayer, GuidePulse},
            MotionCase{"MissedTapRing", GameFixture::Profile::kReturningPlayer,
                       MissedTapRingGrowth}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "Reduced" : "Full");
    });

}  // namespace
}  // namespace ts
