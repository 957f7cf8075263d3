// The dense scenes' rules, each shown by a small level that breaks it and one
// that keeps them all, checked through --validate-levels --dense as the
// content's author runs it.
#include "app/dense_rules.h"

#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/level_checker.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using ::testing::HasSubstr;
using testing::LevelSketch;
using ::testing::Not;
using testing::Sketch;
using testing::Target;
using testing::TargetSketch;

std::string Check(GameFixture& game, const LevelCheckOptions& options) {
  game.Start();
  game.Step(2);
  std::FILE* file = std::tmpfile();
  CheckLevels(game.session(), file, options);
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
    text.push_back(static_cast<char>(c));
  std::fclose(file);
  return text;
}

LevelCheckOptions Dense() {
  LevelCheckOptions options;
  options.dense = true;
  return options;
}

LevelCheckOptions Reported() {
  LevelCheckOptions options;
  options.report = true;
  return options;
}

TargetSketch Box(std::string name, float x, float size) {
  TargetSketch target = Target(std::move(name), {x, 0, 0});
  target.size = size;
  return target;
}

TargetSketch Timed(TargetSketch target) {
  target.activeSpan = std::pair(2.0, 8.0);
  return target;
}

const char* const kCloseFault = "dip across at the closest zoom (48 needed)";
const char* const kFarFault = "dip across at the widest view (at most 40 for a dense scene)";
const char* const kLookalikeFault = "have two look-alikes or more (half needed)";
const char* const kTimedFault = "findable during part of the timeline only (a third needed)";

struct DenseCase {
  const char* name;
  std::vector<TargetSketch> targets;
  const char* fault;  // the rule the level breaks
};

class DenseRuleBroken : public ::testing::TestWithParam<DenseCase> {};

TEST_P(DenseRuleBroken, IsAFaultOnlyWithDense) {
  const LevelSketch level = Sketch("Farm", GetParam().targets);
  {
    GameFixture plain({level});
    EXPECT_THAT(Check(plain, {}), Not(HasSubstr(GetParam().fault)));
  }
  GameFixture dense({level});
  EXPECT_THAT(Check(dense, Dense()), HasSubstr(GetParam().fault));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DenseRuleBroken,
    ::testing::Values(
        // Too small to tap even with the pinch at its closest.
        DenseCase{
            "TooSmallEverywhere",
            {Timed(Box("Hen", -3, 0.3f)), Timed(Box("Cat", 0, 0.3f)), Timed(Box("Dog", 3, 0.3f))},
            kCloseFault},
        // Plain to see from afar: no searching.
        DenseCase{
            "TooBigAtTheWidestView",
            {Timed(Box("Hen", -3, 2.0f)), Timed(Box("Cat", 0, 2.0f)), Timed(Box("Dog", 3, 2.0f))},
            kFarFault},
        // Three boxes, but each of a size of its own.
        DenseCase{
            "NoLookalike",
            {Timed(Box("Hen", -3, 0.5f)), Timed(Box("Cat", 0, 0.8f)), Timed(Box("Dog", 3, 1.3f))},
            kLookalikeFault},
        // There the whole time: the slider is never needed.
        DenseCase{"NeverFindableOnlyForAWhile",
                  {Box("Hen", -3, 0.6f), Box("Cat", 0, 0.6f), Box("Dog", 3, 0.6f)},
                  kTimedFault}),
    [](const auto& info) { return info.param.name; });

TEST(DenseRules, ALevelThatKeepsTheTargetRulesHasNoneOfTheirFaults) {
  GameFixture game({Sketch("Farm", {Timed(Box("Hen", -3, 0.6f)), Timed(Box("Cat", 0, 0.6f)),
                                    Timed(Box("Dog", 3, 0.6f))})});
  const std::string report = Check(game, Dense());
  for (const char* fault : {kCloseFault, kFarFault, kLookalikeFault, kTimedFault}) {
    EXPECT_THAT(report, Not(HasSubstr(fault)));
  }
  // A two-object scene is nowhere near dense.
  EXPECT_THAT(report, HasSubstr("level 0 'Farm': draws 3 objects (150 needed)"));
}

TEST(FiguresReport, CountsMoversAndLookalikesOfTheLevelAsBuilt) {
  TargetSketch walker = Box("Cat", 0, 0.6f);
  walker.movesTo = Vec3(1, 0, 0);
  GameFixture game({Sketch("Farm", {Timed(Box("Hen", -3, 0.6f)), walker, Box("Dog", 3, 1.2f)})});
  const std::string report = Check(game, Reported());
  EXPECT_THAT(report, HasSubstr("{\"level\":0,\"name\":\"Farm\",\"objects\":3,\"movers\":1,"));
  // Hen and Cat are alike; Dog is twice their size.
  EXPECT_THAT(report, HasSubstr("{\"level\":0,\"target\":0,\"lookalikes\":1,"));
  EXPECT_THAT(report, HasSubstr("{\"level\":0,\"target\":2,\"lookalikes\":0,\"findable\":1.0,"));
  // Active from 2 s to 8 s of 10: about 60% of the timeline.
  EXPECT_THAT(report,
              ::testing::ContainsRegex("\"target\":0,\"lookalikes\":1,\"findable\":0\\.[56]"));
}

// The rules that go with a level's place in the catalogue of thirty: the
// numbers count from 1 in the rules and from 0 in the catalogue.
struct PlaceCase {
  const char* name;
  std::size_t index;
  std::size_t objects;
  std::size_t movers;
  bool oneNeedsTheSlider;
  std::vector<double> before;  // difficulties of the levels before, nearest last
  const char* fault;           // null: the level keeps every rule of its place
};

class DenseRulesByPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(DenseRulesByPlace, AskMoreOfLaterLevels) {
  const PlaceCase& c = GetParam();
  LevelFigures level;
  level.objects = c.objects;
  level.movers = c.movers;
  level.difficulty = 10.0;
  // Three targets that keep the target rules, one of them timed.
  TargetFigures kept{.lookalikes = 2,
                     .findable = 1.0,
                     .findableAtStart = true,
                     .widestDip = 30.0f,
                     .closestDip = 60.0f};
  level.targets = {kept, kept, kept};
  level.targets[0].findable = 0.5;
  level.targets[0].findableAtStart = !c.oneNeedsTheSlider;
  const std::vector<std::string> faults = DenseFaults(level, c.index, 30, c.before);
  if (c.fault == nullptr) {
    EXPECT_THAT(faults, ::testing::IsEmpty());
  } else {
    EXPECT_THAT(faults, ::testing::ElementsAre(HasSubstr(c.fault)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DenseRulesByPlace,
    ::testing::Values(
        PlaceCase{"ThirdLevelNeedsNoSlider", 2, 150, 0, false, {}, nullptr},
        PlaceCase{"FourthLevelNeedsTheSlider", 3, 150, 0, false, {}, "none needs the slider"},
        PlaceCase{"NinthLevelWith150Objects", 8, 150, 0, true, {}, nullptr},
        PlaceCase{"FewObjects", 0, 149, 0, false, {}, "draws 149 objects (150 needed)"},
        PlaceCase{"TenthLevelWith150Objects", 9, 150, 8, true, {}, "(300 needed)"},
        PlaceCase{"TenthLevelWith7Movers", 9, 300, 7, true, {}, "has 7 movers (8 needed)"},
        PlaceCase{"TwentiethLevelWith300Objects", 19, 300, 8, true, {}, nullptr},
        PlaceCase{"TwentyFirstLevelWith300Objects", 20, 300, 8, true, {}, "(500 needed)"},
        PlaceCase{"AsHardAsTheMeanBefore", 5, 150, 0, true, {4.0, 20.0, 6.0}, nullptr},
        PlaceCase{"EasierThanTheMeanBefore", 5, 150, 0, true, {4.0, 20.0, 9.0}, "is below"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
