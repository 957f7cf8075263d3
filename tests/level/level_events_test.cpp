// The moments of a level (its "events"): read from the level file, and a
// damaged list refused with the file and the reason named, never a crash.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using nlohmann::json;
using testing::GameFixture;
using ::testing::HasSubstr;
using testing::Sketch;
using testing::Target;

// The times run 2.5, 0, 10, so a reader that sorted the moments by time would fail here: index 0
// must stay the 2.5 second one.
TEST(LevelEvents, AreReadFromTheLevelFileInTheirOrder) {
  GameFixture game({Sketch("Yard", {Target("Hen", {0, 0, 0})})});
  // The change is made before Start, so the level is built from the edited file.
  game.EditLevel("Yard", [](json&, json& manager) {
    manager["events"] =
        json::parse(R"([{"time": 2.5, "icon": "rain"}, {"time": 0, "icon": "sunrise"},
                                         {"time": 10, "icon": "bell"}])");
  });
  game.Start();
  game.Step(2);
  const LevelManager& level = *game.session().game().currentLevel;
  // An assertion that ends the test, since the lines below index the list up to 2.
  ASSERT_EQ(level.events.size(), 3u);
  // 2.5 and 0 have exact float values, so plain equality holds without a tolerance.
  EXPECT_EQ(level.events[0].time, 2.5f);
  EXPECT_EQ(level.events[0].icon, "rain");
  EXPECT_EQ(level.events[1].time, 0.0f);
  EXPECT_EQ(level.events[2].icon, "bell");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// With no edit to the level's data, the list comes out empty and no error is reported.
TEST(LevelEvents, AreOptional) {
  GameFixture game({Sketch("Yard", {Target("Hen", {0, 0, 0})})});
  game.Start();
  game.Step(2);
  EXPECT_TRUE(game.session().game().currentLevel->events.empty());
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// The damage lies in the shape or the values, not in the syntax: json::parse reads this text while
// the test sets up and would throw there on malformed JSON, before the game saw anything.
struct DamagedEvents {
  const char* name;
  const char* events;  // the "events" value written into the level file
  const char* reason;
};

class DamagedLevelEvents : public ::testing::TestWithParam<DamagedEvents> {};

// The level file is outside input: what it gets wrong is named with the file,
// the game does not build that level, and nothing crashes.
TEST_P(DamagedLevelEvents, AreRefusedNamingTheFileAndTheReason) {
  GameFixture game({Sketch("Yard", {Target("Hen", {0, 0, 0})})});
  game.EditLevel("Yard",
                 [](json&, json& manager) { manager["events"] = json::parse(GetParam().events); });
  game.Start();
  game.Step(3);
  // Ends the test when nothing was reported, because errors[0] on an empty vector is undefined.
  ASSERT_FALSE(game.errors.empty());
  EXPECT_THAT(game.errors[0], HasSubstr("Yard.json"));
  EXPECT_THAT(game.errors[0], HasSubstr("'events'"));
  // Matched as a part of the message, so a case gives just the words that tell its reason from the
  // others.
  EXPECT_THAT(game.errors[0], HasSubstr(GetParam().reason));
  EXPECT_EQ(game.session().game().currentLevel.get(), nullptr);
}

// Moments are counted from 0 in the messages, so the broken second entry is "moment 1". 1e300 is a
// valid double but lies beyond the range of a float, so the limit has to be checked before the
// time is narrowed. TooMany holds ten "rain" entries (times 0 to 9) and three more at 9, which
// makes 13, one over the limit. The case names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLevelEvents,
    ::testing::Values(
        DamagedEvents{"NotAList", R"({"time": 1, "icon": "rain"})", "expected an array"},
        DamagedEvents{"NotAnObject", R"([3])", "moment 0: a moment is {"},
        DamagedEvents{"NoTime", R"([{"icon": "rain"}])", "needs a \"time\""},
        DamagedEvents{"TimeAsText", R"([{"time": "dawn", "icon": "rain"}])", "needs a \"time\""},
        DamagedEvents{"NegativeTime", R"([{"time": -1, "icon": "rain"}])",
                      "must be 0 to 1000000 seconds"},
        DamagedEvents{"HugeTime", R"([{"time": 1e300, "icon": "rain"}])",
                      "must be 0 to 1000000 seconds"},
        DamagedEvents{"NoIcon", R"([{"time": 1}])", "needs an \"icon\""},
        DamagedEvents{"UnknownIcon", R"([{"time": 1, "icon": "dragon"}])", "no icon 'dragon'"},
        DamagedEvents{"IconAsNumber", R"([{"time": 1, "icon": 7}])", "needs an \"icon\""},
        DamagedEvents{"UnknownKey", R"([{"time": 1, "icon": "rain", "colour": 1}])",
                      "has no 'colour'"},
        DamagedEvents{"SecondOneBroken", R"([{"time": 1, "icon": "rain"}, {"time": 2}])",
                      "moment 1:"},
        DamagedEvents{"TooMany", R"([{"time": 0, "icon": "rain"}, {"time": 1, "icon": "rain"},
            {"time": 2, "icon": "rain"}, {"time": 3, "icon": "rain"}, {"time": 4, "icon": "rain"},
            {"time": 5, "icon": "rain"}, {"time": 6, "icon": "rain"}, {"time": 7, "icon": "rain"},
            {"time": 8, "icon": "rain"}, {"time": 9, "icon": "rain"}, {"time": 9, "icon": "bell"},
            {"time": 9, "icon": "moon"}, {"time": 9, "icon": "snow"}])",
                      "at most 12 moments, got 13"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
