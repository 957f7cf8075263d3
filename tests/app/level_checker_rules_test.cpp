// The level checker refuses levels that cannot be won, with a plain sentence
// naming the level, before the game ever meets them.
#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/level_checker.h"
#include "support/captured_stream.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using nlohmann::json;
using testing::GameFixture;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::Sketch;
using testing::Target;

std::string Report(GameFixture& game) {
  return testing::Captured([&](std::FILE* file) { CheckLevels(game.session(), file); });
}

struct RuleCase {
  const char* name;
  std::function<void(json& manager)> damage;  // to the LevelManager of "Farm"
  const char* fault;
};

class CheckerRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CheckerRules, RefuseALevelThatCannotBeWon) {
  GameFixture game({Sketch("Harbour", {Target("Gull", {0, 0, 0})}),
                    Sketch("Farm", {Target("Hen", {-2, 0, 0}), Target("Cat", {2, 0, 0})})});
  game.EditLevel("Farm", [](json&, json& manager) { GetParam().damage(manager); });
  game.Start();
  game.Step(2);
  const std::string report = Report(game);
  EXPECT_THAT(report, HasSubstr(std::string("level 1 'Farm': ") + GetParam().fault + "\n"));
  EXPECT_THAT(report, Not(HasSubstr("level 0 'Harbour'")));
  EXPECT_THAT(report, HasSubstr("2 levels checked, 2 faults"));  // and "plays 30 in order"
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckerRules,
    ::testing::Values(
        // Its second turn never comes: the first find turned its collider off.
        RuleCase{"TargetListedTwice", [](json& m) { m["findObjs"][1] = m["findObjs"][0]; },
                 "lists 'Hen' as target 0 and again as target 1; once found, a target cannot be "
                 "found again"},
        RuleCase{"NoTargets",
                 [](json& m) {
                   m["samples"] = json::array();
                   m["findObjs"] = json::array();
                 },
                 "has no targets"},
        RuleCase{"FewerObjectsThanPictures", [](json& m) { m["findObjs"].erase(1); },
                 "has 2 target pictures but only 1 target objects"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
