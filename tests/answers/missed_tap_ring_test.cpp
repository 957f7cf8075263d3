// A tap on the scene that finds nothing is answered by a ring at the tap point
// that grows and fades within about 0.4 s, and a soft sound; the game is
// otherwise as it was. A find gets neither.
#include "answers/missed_tap_ring.h"

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/answer_pieces.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::AnswerPieces;
using testing::AnswerSoundsPlayed;
using ::testing::ElementsAre;
using testing::GameFixture;
using testing::Sketch;
using testing::Target;

// Taps small levels at chosen screen points and watches the ring objects and the list of sounds
// played. Each kind of wrong tap is a case whose function first brings the game into the state
// wanted and then returns the point to tap. One shared body records the state, taps there and
// follows the ring until it is gone. Two single tests cover a find, which gets no ring, and two
// misses whose rings exist together.
struct WrongTapCase {
  const char* name;
  // Taps before the wrong one, and where the wrong one goes.
  std::function<Vec2(GameFixture&)> setUpAndAim;
};

void PrintTo(const WrongTapCase& c, std::ostream* out) {
  *out << c.name;
}

class WrongTap : public ::testing::TestWithParam<WrongTapCase> {
 protected:
  WrongTap()
      : game({Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0}),
                              Target("Dog", {0, 0, 3})})}) {
    game.Start();
    game.Step(2);
  }
  GameFixture game;
};

TEST_P(WrongTap, ShowsARingAtTheTapPointThatFadesAndPlaysTheMissSound) {
  // The case may tap and step the game itself, so it runs before anything is recorded.
  // FoundAlready finds the Hen here, and the sound of that find is then part of the count before
  // the wrong tap.
  const Vec2 aim = GetParam().setUpAndAim(game);
  GameManager& manager = game.session().game();
  const std::uint8_t stepBefore = manager.stepIndex;
  const std::size_t soundsBefore = AnswerSoundsPlayed(game.engine()).size();
  ASSERT_TRUE(AnswerPieces(game.engine(), MissedTapRing::kRingName).empty());

  game.Tap(aim);
  const auto rings = AnswerPieces(game.engine(), MissedTapRing::kRingName);
  ASSERT_EQ(rings.size(), 1u);
  // Held as a Ref, not as the pointer from the list: the test goes on after the object is
  // destroyed and then expects the Ref to read null.
  const Ref<GameObject> ring(*rings[0]);
  const Rect shown = ring->GetComponent<RectTransform>()->screenRect();
  EXPECT_NEAR(shown.center().x, aim.x, 1.0f);
  EXPECT_NEAR(shown.center().y, aim.y, 1.0f);
  EXPECT_FALSE(ring->GetComponent<Image>()->raycastTarget);
  EXPECT_THAT(AnswerSoundsPlayed(game.engine()), ::testing::SizeIs(soundsBefore + 1));
  EXPECT_EQ(AnswerSoundsPlayed(game.engine()).back(), "Sounds/Miss");

  // It grows as it fades.
  const float sizeEarly = shown.size().x;
  const float alphaEarly = ring->GetComponent<Image>()->color.a;
  game.Step(10);
  // The ring must outlive the first ten frames, and the next lines dereference it, so a missing
  // ring ends the test here.
  ASSERT_NE(ring.get(), nullptr);
  EXPECT_GT(ring->GetComponent<RectTransform>()->screenRect().size().x, sizeEarly);
  EXPECT_LT(ring->GetComponent<Image>()->color.a, alphaEarly);
  game.Step(16);  // 0.45 s after the tap
  EXPECT_EQ(ring.get(), nullptr);

  EXPECT_EQ(manager.stepIndex, stepBefore);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WrongTap,
    ::testing::Values(WrongTapCase{"NothingThere", [](GameFixture&) { return Vec2(540, 1100); }},
                      WrongTapCase{"NotTheTargetSought",
                                   [](GameFixture& game) { return game.ScreenPointOf("Cat"); }},
                      WrongTapCase{"FoundAlready",
                                   [](GameFixture& game) {
                                     game.Tap(game.ScreenPointOf("Hen"));
                                     game.Step(40);  // the find's own answers are over
                                     return game.ScreenPointOf("Hen");
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RightTap, GetsNoRingAndNoMissSound) {
  GameFixture game({Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0})})});
  game.Start();
  game.Step(2);
  game.Tap(game.ScreenPointOf("Hen"));
  EXPECT_TRUE(AnswerPieces(game.engine(), MissedTapRing::kRingName).empty());
  // ElementsAre compares the whole list, so a miss sound beside the find's own would fail.
  EXPECT_THAT(AnswerSoundsPlayed(game.engine()), ElementsAre("Sounds/Collect"));
}

TEST(WrongTaps, InQuickSuccessionEachGetTheirOwnRing) {
  GameFixture game({Sketch("Yard", {Target("Hen", {-3, 0, 0})})});
  game.Start();
  game.Step(2);
  game.Tap(Vec2(540, 1450));
  // The test steps no frames between the two taps, so the first ring is still present. One ring
  // moved to the new point would give a count of 1.
  game.Tap(Vec2(900, 1250));
  const auto rings = AnswerPieces(game.engine(), MissedTapRing::kRingName);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_THAT(AnswerSoundsPlayed(game.engine()), ElementsAre("Sounds/Miss", "Sounds/Miss"));
}

}  // namespace
}  // namespace ts
