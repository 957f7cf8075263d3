// The level checker's choice of levels: the whole catalogue, or the one level
// --level names.
#include "app/level_checker.h"

#include <cstdio>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "support/captured_stream.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::Sketch;
using testing::Target;

// Harbour's only target is far off the screen: a fault the checker finds.
std::vector<testing::LevelSketch> OneGoodOneBad() {
  return {Sketch("Campsite", {Target("Tent", {0, 0, 0})}),
          Sketch("Harbour", {Target("Boat", {40, 0, 0})})};
}

struct Report {
  int faults = 0;
  std::string text;
};

// Builds and starts a fresh game for each call, so no check sees what an earlier one left behind.
// An error thrown for a refused choice passes through to the caller.
Report Check(const std::optional<std::string>& onlyLevel) {
  GameFixture game(OneGoodOneBad());
  game.Start();
  Report report;
  // The captured stream gives the text, while the lambda stores the returned fault count in the
  // same report.
  report.text = testing::Captured(
      [&](std::FILE* file) { report.faults = CheckLevels(game.session(), file, onlyLevel); });
  return report;
}

// Reports count levels from 0, so Harbour, the second entry, is level 1 here although --level
// calls it 2.
constexpr const char* kBoatFault = "level 1 'Harbour': target 0";
constexpr const char* kCatalogueFault = "has 2 levels; the game plays 30 in order";

TEST(LevelChecker, ChecksTheWholeCatalogueUnlessOneLevelIsNamed) {
  const Report all = Check(std::nullopt);
  // One fault is the boat off the screen, the other the catalogue holding 2 levels instead of 30.
  EXPECT_EQ(all.faults, 2);
  EXPECT_THAT(all.text, HasSubstr(kCatalogueFault));
  EXPECT_THAT(all.text, HasSubstr(kBoatFault));
  EXPECT_THAT(all.text, HasSubstr("2 levels checked, 2 faults"));

  // The name and the number pick the same level: numbers start at 1, so "1" is Campsite and not
  // the "level 1" of the report.
  for (const char* choice : {"Campsite", "1"}) {
    const Report good = Check(choice);
    EXPECT_EQ(good.faults, 0) << choice << ":\n" << good.text;
    EXPECT_THAT(good.text, Not(HasSubstr(kCatalogueFault))) << "one level is no catalogue";
    EXPECT_THAT(good.text, HasSubstr("1 level checked, 0 faults"));
  }
  for (const char* choice : {"Harbour", "2"}) {
    const Report bad = Check(choice);
    EXPECT_EQ(bad.faults, 1) << choice << ":\n" << bad.text;
    EXPECT_THAT(bad.text, HasSubstr(kBoatFault));
    EXPECT_THAT(bad.text, HasSubstr("1 level checked, 1 faults"));
  }
}

TEST(LevelChecker, RefusesALevelOutsideTheCatalogueAsAWrongValue) {
  // With two levels the valid numbers are 1 and 2, so 0 and 3 lie just outside either end.
  for (const char* choice : {"Bakery", "0", "3"}) {
    try {
      Check(choice);
      // ADD_FAILURE lets the loop go on to the remaining choices, where FAIL would end the test.
      ADD_FAILURE() << choice << " was checked";
    } catch (const CommandLineError& error) {
      EXPECT_THAT(error.what(), HasSubstr("--level '" + std::string(choice) + "' is neither"));
    }
  }
}

}  // namespace
}  // namespace ts
