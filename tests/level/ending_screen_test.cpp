// The closing screen: once, at the first completion of the last level played
// in order, between the result panel's Next and the levels drawn at random;
// never for a replay, a skip, a later completion or a profile that has seen it.
#include "level/ending_screen.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "profile/level_record.h"
#include "profile/player_setting.h"
#include "profile/save_service.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;
using testing::ObjectAt;

constexpr std::uint16_t kLastInOrder = PlayerSetting::kLastOrderedLevel;

class Ending : public ::testing::Test {
 public:
  // The player has come to the last level played in order.
  Ending() : game(Levels(30)) {
    game.Start();
    game.Step(2);
    profile().levelNum = kLastInOrder;
    manager().LevelRestart();
    game.Step(2);
  }
  GameManager& manager() { return game.session().game(); }
  PlayerSetting& profile() { return game.session().profile(); }
  EndingScreen& screen() { return *manager().gameObject().GetComponent<EndingScreen>(); }
  GameObject& At(const std::string& path) { return ObjectAt(game.engine(), path); }
  std::string Built() { return manager().currentLevel->gameObject().name(); }
  std::string Mark() { return manager().currentLevel->findObjs[0]->name(); }
  void Press(const std::string& path) {
    game.Tap(At(path).GetComponent<RectTransform>()->screenRect().center());
    game.Step();
  }
  // Finds the level's target and waits until the result panel takes presses.
  void Complete() {
    game.Tap(game.ScreenPointOf(Mark()));
    ASSERT_FALSE(manager().isPlaying) << "not completed";
    game.Step(80);
  }
  bool EndingShown() { return At("Canvas/Ending").activeInHierarchy(); }
  bool StoredSeen() {
    SaveStore& store = SaveService::Of(game.engine());
    return store.Contains(PlayerSetting::kEndingKey, PlayerSetting::kRecordsFile) &&
           store.Read<bool>(PlayerSetting::kEndingKey, PlayerSetting::kRecordsFile);
  }

  GameFixture game;
};

TEST_F(Ending, TheFirstCompletionOfTheLastLevelInOrderShowsItOnceThenRandomPlay) {
  ASSERT_EQ(Built(), "Level29");
  Complete();
  ASSERT_TRUE(profile().isRandom);
  EXPECT_FALSE(EndingShown()) << "the result panel comes first";
  Press("Canvas/Result/Next");

  ASSERT_TRUE(EndingShown());
  EXPECT_EQ(At("Canvas/Ending/Title").GetComponent<Text>()->text, "EVERY MOMENT FOUND");
  EXPECT_EQ(At("Canvas/Ending/Levels").GetComponent<Text>()->text, "ALL 30 LEVELS DONE");
  EXPECT_FALSE(At("Canvas/Ending/Text").GetComponent<Text>()->text.empty());
  EXPECT_EQ(Built(), "Level29") << "the game went on under the closing screen";
  EXPECT_FALSE(manager().isPlaying);
  EXPECT_TRUE(StoredSeen());
  game.Step(40);
  EXPECT_EQ(At("Canvas/Ending").GetComponent<CanvasGroup>()->alpha, 1.0f);

  Press("Canvas/Ending/PlayOn");
  EXPECT_FALSE(EndingShown());
  game.Step(2);
  // Random play as before: the level the completion drew.
  EXPECT_TRUE(manager().isPlaying);
  EXPECT_EQ(Built(), "Level" + std::to_string(profile().levelNum));
  EXPECT_FALSE(manager().result->activeSelf());

  // The next completion, in random order, goes straight on.
  Complete();
  Press("Canvas/Result/Next");
  EXPECT_FALSE(EndingShown());
  game.Step(2);
  EXPECT_TRUE(manager().isPlaying);
  EXPECT_EQ(Built(), "Level" + std::to_string(profile().levelNum));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

struct NoEndingCase {
  const char* name;
  std::function<void(Ending&)> before;  // then the level built is completed and Next pressed
};

void PrintTo(const NoEndingCase& c, std::ostream* out) {
  *out << c.name;
}

class NoEnding : public Ending, public ::testing::WithParamInterface<NoEndingCase> {};

TEST_P(NoEnding, ShowsNoClosingScreenAndPlaysOn) {
  GetParam().before(*this);
  game.Step(2);
  ASSERT_TRUE(manager().isPlaying);
  Complete();
  Press("Canvas/Result/Next");
  EXPECT_FALSE(EndingShown());
  EXPECT_FALSE(screen().due());
  game.Step(2);
  EXPECT_TRUE(manager().isPlaying) << "Next did not play on";
  EXPECT_EQ(Built(), "Level" + std::to_string(profile().levelNum));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, NoEnding,
                         ::testing::Values(
                             // The last level played again from the levels screen, in random order.
                             NoEndingCase{"Replay",
                                          [](Ending& t) {
                                            t.profile().isRandom = true;
                                            t.profile().levelNum = 3;
                                            t.profile().SaveRecord(kLastInOrder, 50.0f);
                                            t.manager().Replay(kLastInOrder);
                                          }},
                             // Skipped, the last level is not completed: random play begins.
                             NoEndingCase{"SkipOfTheLastLevel",
                                          [](Ending& t) { t.manager().LevelSkip(); }},
                             // A profile that has seen it (random order lost with a damaged "non").
                             NoEndingCase{"SeenBefore",
                                          [](Ending& t) {
                                            SaveService::Of(t.game.engine())
                                                .Write(PlayerSetting::kEndingKey, true,
                                                       PlayerSetting::kRecordsFile);
                                            t.manager().LevelRestart();
                                          }},
                             // An earlier level completed in order.
                             NoEndingCase{"AnEarlierLevel",
                                          [](Ending& t) {
                                            t.profile().levelNum = 12;
                                            t.manager().LevelRestart();
                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A "records" file from before the closing screen: its records stay, and it
// gains the fact that the screen has shown.
TEST_F(Ending, AnOlderRecordsFileKeepsItsRecordsAndGainsTheFact) {
  SaveStore& store = SaveService::Of(game.engine());
  store.Write(RecordTimeKey(3), std::int32_t{95}, PlayerSetting::kRecordsFile);
  store.Write(RecordStarsKey(3), std::uint8_t{2}, PlayerSetting::kRecordsFile);
  Complete();
  Press("Canvas/Result/Next");
  ASSERT_TRUE(EndingShown());
  EXPECT_TRUE(StoredSeen());
  EXPECT_EQ(store.Read<std::int32_t>(RecordTimeKey(3), PlayerSetting::kRecordsFile), 95);
  EXPECT_EQ(profile().RecordOf(3).bestSeconds, 95);
  EXPECT_EQ(profile().RecordOf(3).stars, 2);
  EXPECT_TRUE(profile().RecordOf(kLastInOrder).completed());
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(Ending, GoingOnWithoutNextShowsItOverTheNextLevel) {
  Complete();
  manager().LevelRestart();  // as the restart key does
  game.Step(2);
  ASSERT_TRUE(manager().isPlaying);
  ASSERT_TRUE(EndingShown());
  EXPECT_TRUE(manager().isPlayCovered()) << "the time under it is counted";
  const std::string level = Built();
  Press("Canvas/Ending/PlayOn");
  EXPECT_FALSE(EndingShown());
  game.Step(2);
  EXPECT_EQ(Built(), level) << "closing it over a level in play rebuilt the level";
  EXPECT_TRUE(manager().isPlaying);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace ts
