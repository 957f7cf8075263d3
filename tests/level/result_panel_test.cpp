// The result panel as the player reads it after a completion: the level's
// name, the time and the best time, the stars earned with an empty place for
// each one lost, the hints taken, and Next, which plays on.
#include "level/result_panel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "level/game_manager.h"
#include "level/hint_ladder.h"
#include "level/level_manager.h"
#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

class ResultPanelTest : public ::testing::Test {
 protected:
  ResultPanelTest()
      : game({Sketch("Harbour", {Target("Gull", {0, 0, 0})}),
              Sketch("Farm", {Target("Hen", {0, 0, 0})})}) {
    game.Start();
    game.Step(2);
  }
  GameManager& manager() { return game.session().game(); }
  PlayerSetting& profile() { return game.session().profile(); }
  GameObject& At(const std::string& path) { return ObjectAt(game.engine(), path); }
  std::string TextOf(const std::string& path) { return At(path).GetComponent<Text>()->text; }
  Rect RectOf(const std::string& path) {
    return At(path).GetComponent<RectTransform>()->screenRect();
  }
  void TakeHints(int count) {
    HintLadder& ladder = *At("Canvas/Console/Hint").GetComponent<HintLadder>();
    ladder.cooldownSeconds = 0.0f;
    for (int i = 0; i < count; ++i) {
      ladder.Press();
      game.Step(60);  // past the camera's glide to the target
    }
    ASSERT_EQ(ladder.hintsTaken(), count);
  }
  // Completes the level after `seconds` of play (the press frame adds 1/60 s),
  // and lets the panel open.
  void CompleteAfter(float seconds) {
    manager().elapsedTime = seconds;
    game.Press(game.ScreenPointOf(manager().currentLevel->findObjs[0]->name()));
    game.Release(game.ScreenPointOf(manager().currentLevel->findObjs[0]->name()));
    ASSERT_FALSE(manager().isPlaying) << "not completed";
    game.Step(80);  // faded in, and taking presses
  }
  // The x of each gold star shown and of each empty place, left to right.
  std::vector<float> Shown(const char* suffix) {
    std::vector<float> xs;
    for (const char* star : {"Star0", "Star1", "Star2"}) {
      const std::string path = std::string("Canvas/Result/") + star + suffix;
      if (!At(path).activeInHierarchy()) continue;
      xs.push_back(RectOf(path).center().x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  }

  GameFixture game;
};

struct ResultCase {
  const char* name;
  float seconds;                      // the time of play
  int hints;                          // hints taken
  std::optional<float> previousBest;  // the level's best before, in seconds
  const char* record;
  int stars;
  const char* best;
};

void PrintTo(const ResultCase& c, std::ostream* out) {
  *out << c.name;
}

class ResultFields : public ResultPanelTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultFields, SayTheLevelTheTimesTheStarsAndTheHints) {
  const ResultCase& c = GetParam();
  if (c.previousBest) {
    profile().SaveRecord(0, *c.previousBest);
    manager().LevelRestart();  // the same level again, its best as stored
    game.Step(2);
  }
  TakeHints(c.hints);
  CompleteAfter(c.seconds);

  EXPECT_EQ(TextOf("Canvas/Result/Title"), "1. Harbour");
  EXPECT_EQ(TextOf("Canvas/Result/TimeCaption"), "TIME");
  EXPECT_EQ(TextOf("Canvas/Result/Record"), c.record);
  EXPECT_EQ(TextOf("Canvas/Result/Best"), c.best);
  EXPECT_EQ(TextOf("Canvas/Result/Hints"), "HINTS: " + std::to_string(c.hints));

  // Three places always; the stars earned fill them from the left, and each
  // one lost leaves its place empty.
  const std::vector<float> places = Shown("Place");
  ASSERT_EQ(places.size(), 3u);
  const std::vector<float> gold = Shown("");
  ASSERT_EQ(static_cast<int>(gold.size()), c.stars);
  for (int i = 0; i < c.stars; ++i) EXPECT_NEAR(gold[i], places[i], 0.5f) << "star " << i;
  for (const char* star : {"Star0", "Star1", "Star2"}) {
    const std::string path = std::string("Canvas/Result/") + star;
    const Rect place = RectOf(path + "Place");
    const Rect shown = RectOf(path);
    EXPECT_NEAR(place.center().x, shown.center().x, 0.5f) << star << ": its place is elsewhere";
    EXPECT_NEAR(place.center().y, shown.center().y, 0.5f) << star << ": its place is elsewhere";
  }
  EXPECT_EQ(At("Canvas/Result/Star0Place").GetComponent<Image>()->sprite.path,
            "Images/UI/StarEmpty");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultFields,
    ::testing::Values(
        ResultCase{"FirstCompletionIsABest", 30.0f, 0, std::nullopt, "00:30", 3, "NEW BEST!"},
        ResultCase{"SlowerThanTheBest", 75.0f, 1, 42.0f, "01:15", 2, "BEST 00:42"},
        ResultCase{"FasterThanTheBest", 150.0f, 2, 200.0f, "02:30", 1, "NEW BEST!"},
        ResultCase{"EqualToTheBest", 42.0f, 0, 42.0f, "00:42", 3, "BEST 00:42"},
        ResultCase{"JustUnderTwoMinutesIsTwoStars", 119.98f, 3, 10.0f, "02:00", 2, "BEST 00:10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultPanelTest, NextPlaysOnAsTheRestartOfACompletionDoes) {
  CompleteAfter(20.0f);
  auto& audio = *manager().AM;
  audio.played.clear();
  ASSERT_TRUE(manager().result->GetComponent<CanvasGroup>()->interactable);
  game.Tap(RectOf("Canvas/Result/Next").center());
  EXPECT_FALSE(manager().result->activeSelf());
  EXPECT_TRUE(manager().console->activeSelf());
  EXPECT_THAT(audio.played, ::testing::ElementsAre(4));  // LevelRestart's sound
  game.Step(2);
  EXPECT_EQ(manager().currentLevel->gameObject().name(), "Farm");
  EXPECT_TRUE(manager().isPlaying);
  EXPECT_EQ(profile().levelNum, 1);  // moved on once, by the completion

  // The next result shows the next level's own name and first best.
  CompleteAfter(65.0f);
  EXPECT_EQ(TextOf("Canvas/Result/Title"), "2. Farm");
  EXPECT_EQ(TextOf("Canvas/Result/Best"), "NEW BEST!");
  EXPECT_EQ(Shown("").size(), 2u);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(ResultPanelTest, TheBestLineFollowsALanguageSwitch) {
  profile().SaveRecord(0, 42.0f);
  manager().LevelRestart();
  game.Step(2);
  CompleteAfter(50.0f);
  ASSERT_EQ(TextOf("Canvas/Result/Best"), "BEST 00:42");
  FindLocalizer(game.engine())->SetLanguage(Language::kChinese);
  game.Step();
  EXPECT_EQ(TextOf("Canvas/Result/Best"), "最佳 00:42");
  EXPECT_EQ(TextOf("Canvas/Result/TimeCaption"), "用时");
}

}  // namespace
}  // namespace ts
