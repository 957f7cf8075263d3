// Playing a level again is for levels the player has reached: asked for one
// further on, the game stays in the level it plays and moves nothing.
#include <cstdint>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using testing::GameFixture;
using testing::Levels;

struct ReplayCase {
  const char* name;
  std::uint16_t reached;  // the level the player plays next
  bool random;            // past the levels in order: every level is reached
  std::uint16_t asked;
  const char* built;  // the level in play after the ask
};

class ReplayAsked : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayAsked, PlaysOnlyALevelReached) {
  const ReplayCase& c = GetParam();
  GameFixture game(Levels(4));
  game.Start();
  game.Step(3);
  PlayerSetting& profile = game.session().profile();
  GameManager& manager = game.session().game();
  profile.levelNum = c.reached;
  profile.isRandom = c.random;
  manager.LevelRestart();
  game.Step(3);
  ASSERT_EQ(manager.currentLevel->gameObject().name(), "Level" + std::to_string(c.reached));
  manager.AM->played.clear();

  manager.Replay(c.asked);
  game.Step(3);
  EXPECT_EQ(manager.currentLevel->gameObject().name(), c.built);
  const bool replayed = std::string(c.built) != "Level" + std::to_string(c.reached);
  if (replayed) {
    EXPECT_THAT(manager.AM->played, ElementsAre(kSe01Restart));
    EXPECT_EQ(profile.replayLevel, c.asked);
  } else {
    EXPECT_TRUE(manager.AM->played.empty());
    EXPECT_FALSE(profile.replayLevel.has_value());
  }
  EXPECT_EQ(profile.levelNum, c.reached);  // the progression stays where it was
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayAsked,
                         ::testing::Values(ReplayCase{"ALevelCompleted", 2, false, 0, "Level0"},
                                           ReplayCase{"OneFurtherOn", 1, false, 2, "Level1"},
                                           ReplayCase{"FarBeyond", 0, false, 3, "Level0"},
                                           ReplayCase{"NoSuchLevel", 1, false, 65535, "Level1"},
                                           ReplayCase{"AnyLevelInRandomOrder", 1, true, 3,
                                                      "Level3"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
