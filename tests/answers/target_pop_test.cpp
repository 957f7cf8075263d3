// A found target swells to 1.15 times its size and settles back within about
// 0.3 s, unless the level's timeline animates its scale: that is left alone.
#include "answers/target_pop.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "level/level_manager.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using nlohmann::json;
using testing::GameFixture;
using testing::LevelSketch;
using testing::Sketch;
using testing::Target;

struct PopCase {
  const char* name;
  bool scaleTrack;     // the timeline animates the first target's scale
  float expectedPeak;  // the largest scale seen, as a share of the scale at the find
};

void PrintTo(const PopCase& c, std::ostream* out) {
  *out << c.name;
}

class FoundTarget : public ::testing::TestWithParam<PopCase> {};

TEST_P(FoundTarget, PopsUnlessTheTimelineAnimatesItsScale) {
  const PopCase& c = GetParam();
  LevelSketch level = Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0})});
  if (c.scaleTrack) {
    level.edit = [](json& file) {
      file["components"][1]["tracks"].push_back(
          {{"target", "Targets/Hen"},
           {"property", "scale"},
           {"keys",
            json::array({json::array({0.0, 1.5, 1.5, 1.5}), json::array({10.0, 2.5, 2.5, 2.5})})}});
    };
  }
  GameFixture game({level});
  game.Start();
  game.Step(2);
  GameObject& hen = game.TargetObject("Hen");
  EXPECT_EQ(TargetPop::ScaleIsAnimated(game.session().game().currentLevel->gameObject(), hen),
            c.scaleTrack);
  const float rest = hen.transform().localScale().x;

  game.Tap(game.ScreenPointOf("Hen"));
  float peak = hen.transform().localScale().x;
  int frames = 0;
  for (; frames < 30; ++frames) {
    peak = std::max(peak, hen.transform().localScale().x);
    game.Step();
  }
  EXPECT_NEAR(peak / rest, c.expectedPeak, 0.01f);
  EXPECT_NEAR(hen.transform().localScale().x, rest, 1e-4f) << "back at rest after 0.5 s";
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Timelines, FoundTarget,
                         ::testing::Values(PopCase{"ScaleNotAnimated", false, TargetPop::kPeak},
                                           PopCase{"ScaleAnimated", true, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
