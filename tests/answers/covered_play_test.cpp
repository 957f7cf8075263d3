// While an advertisement or a panel covers play, none of the answers starts:
// no ring or sound for a tap that found nothing, no flight, chime or pop for
// a find (the row still keeps count).
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/ads_service.h"
#include "answers/find_flight.h"
#include "answers/missed_tap_ring.h"
#include "answers/progress_row.h"
#include "level/game_manager.h"
#include "support/answer_pieces.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::AnswerPieces;
using testing::AnswerSoundsPlayed;
using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

// Puts a cover over play, reports a missed tap and a find to the game manager, and checks that
// neither sets off a picture or a sound while the find is still counted. Each case brings its own
// cover as a function that runs on the started game, and the checks after it are shared.
struct CoverCase {
  const char* name;
  std::function<void(GameFixture&)> cover;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside CoverCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const CoverCase& c, std::ostream* out) {
  *out << c.name;
}

class CoveredPlay : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoveredPlay, StartsNoAnswer) {
  GameFixture game({Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0})})});
  // Forced before the start, so the advertisement case does not hang on the fill rate in the
  // settings.
  AdsService::Of(game.engine()).ForceFill(AdsFill::kFull);
  game.Start();
  game.Step(150);  // the advertisements have loaded
  GameManager& manager = game.session().game();
  const Vec3 henPoint(game.ScreenPointOf("Hen"), 0.0f);
  GameObject& hen = game.TargetObject("Hen");
  const Vec3 henScale = hen.transform().localScale();
  GetParam().cover(game);
  // If the cover had not taken hold, the checks below would be about open play, so the test stops
  // here.
  ASSERT_TRUE(manager.isPlayCovered());

  // Both reports go straight to the manager, so the result does not depend on whether a tap gets
  // through the cover.
  manager.NoteMissedTap(Vec3(540, 1100, 0));
  manager.CheckRemain(hen, henPoint);
  game.Step(5);
  EXPECT_TRUE(AnswerPieces(game.engine(), MissedTapRing::kRingName).empty());
  EXPECT_TRUE(AnswerPieces(game.engine(), FindFlight::kFlyerName).empty());
  EXPECT_TRUE(AnswerSoundsPlayed(game.engine()).empty());
  // A pop would show as a changed scale, hence the copy taken before the cover.
  EXPECT_EQ(hen.transform().localScale(), henScale);
  EXPECT_TRUE(
      ObjectAt(game.engine(), "Canvas/Console/Progress").GetComponent<ProgressRow>()->IsTicked(0));
  // The streamed part is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoveredPlay,
    ::testing::Values(
        CoverCase{"Advertisement",
                  [](GameFixture& game) {
                    game.session().game().gameObject().GetComponent<AdsManager>()->RewardAd(1);
                    game.Step();
                  }},
        CoverCase{"SettingsPanel",
                  [](GameFixture& game) {
                    ObjectAt(game.engine(), "Canvas/Settings").SetActive(true);
                    game.Step();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
