// Finding targets in order, completing a level, and the record, stars and
// result panel of a completion.
#include "level/game_manager.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/ads_overlay.h"
#include "ads/ads_service.h"
#include "audio/audio_manager.h"
#include "control/player_controller.h"
#include "level/level_manager.h"
#include "platform/collider.h"
#include "platform/outline.h"
#include "platform/ui/active_switch.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using testing::GameFixture;
using testing::Sketch;
using testing::Target;

class FindInOrder : public ::testing::Test {
 protected:
  FindInOrder()
      : game({Sketch("Harbour", {Target("Gull", {-3, 0, 0}), Target("Boat", {0, 0, 0}),
                                 Target("Crab", {3, 0, 0})}),
              Sketch("Farm", {Target("Hen", {0, 0, 0})})}) {
    game.Start();
    game.Step(2);
  }
  GameManager& manager() { return game.session().game(); }
  AudioManager& audio() { return *manager().AM; }

  GameFixture game;
};

TEST_F(FindInOrder, TapsCountOnlyForTheTargetNowSought) {
  EXPECT_EQ(manager().step->text, "STEP 0/3");
  EXPECT_EQ(manager().sample->sprite.path, "Images/Levels/Harbour/Target0");

  game.Tap(game.ScreenPointOf("Boat"));  // the second target first: nothing
  EXPECT_EQ(manager().stepIndex, 0);
  EXPECT_TRUE(audio().played.empty());

  const Vec2 gull = game.ScreenPointOf("Gull");
  game.Tap(gull);
  EXPECT_EQ(manager().step->text, "STEP 1/3");
  EXPECT_EQ(manager().sample->sprite.path, "Images/Levels/Harbour/Target1");
  GameObject& found = game.TargetObject("Gull");
  EXPECT_TRUE(found.GetComponent<Outline>()->enabled());
  EXPECT_FALSE(found.GetComponent<Collider>()->enabled());
  EXPECT_THAT(audio().played, ElementsAre(-1));  // the find sound
  EXPECT_TRUE(manager().correct->isPlaying());
  EXPECT_EQ(manager().correct->transform().position(), Vec3(gull, 0.0f));

  game.Tap(gull);  // found already: the tap passes through
  EXPECT_EQ(manager().stepIndex, 1);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(FindInOrder, TheLastFindCompletesTheLevel) {
  for (const char* name : {"Gull", "Boat", "Crab"}) game.Tap(game.ScreenPointOf(name));
  GameManager& m = manager();
  EXPECT_FALSE(m.isPlaying);
  EXPECT_FALSE(game.session().controller().isControl);
  EXPECT_EQ(m.step->text, "STEP 3/3");
  EXPECT_EQ(m.sample->sprite.path, "Images/Levels/Harbour/Target2");  // not moved on
  EXPECT_THAT(audio().played, ElementsAre(-1, -1, -1, 3));            // find, then completion
  EXPECT_EQ(game.session().profile().levelNum, 1);
  EXPECT_EQ(m.gameObject().GetComponent<AdsManager>()->interstitialOffers, 1);
  EXPECT_TRUE(m.result->activeSelf());
  EXPECT_FALSE(m.console->activeSelf());
  EXPECT_EQ(m.record->text, "00:00");  // six frames of play

  // The restart on the result panel hides it at once and plays the next level.
  m.LevelRestart();
  auto* group = m.result->GetComponent<CanvasGroup>();
  EXPECT_FALSE(m.result->activeSelf());
  EXPECT_TRUE(m.console->activeSelf());
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  EXPECT_TRUE(m.isPlaying);
  game.Step(2);
  EXPECT_EQ(m.currentLevel->gameObject().name(), "Farm");
  // Within 0.6 s of the completion the fade goes on, on the hidden panel,
  // and within 1.2 s the pending call still opens it.
  EXPECT_GT(group->alpha, 0.0f);
  game.Step(80);
  EXPECT_TRUE(group->interactable);
  EXPECT_FALSE(m.result->activeSelf());
}

TEST_F(FindInOrder, ATapBeforeTheRebuiltLevelIsHandedOverFindsNothing) {
  const Vec2 gull = game.ScreenPointOf("Gull");  // the same place in the rebuilt level
  manager().LevelRestart();
  game.Step();  // the new level exists; it is handed over at the end of the next frame
  ASSERT_EQ(manager().currentLevel, nullptr);
  game.Press(gull);  // the tick runs before the hand-over
  game.Release(gull);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
  EXPECT_EQ(manager().stepIndex, 0);
  EXPECT_EQ(manager().step->text, "STEP 0/3");
  EXPECT_FALSE(game.TargetObject("Gull").GetComponent<Outline>()->enabled());
  EXPECT_TRUE(manager().isPlaying);

  game.Tap(gull);  // the handed-over level plays as usual
  EXPECT_EQ(manager().step->text, "STEP 1/3");
}

// Each object under `object` with where it stands and whether it can be
// tapped and shows as found.
void DescribeTree(const GameObject& object, std::vector<std::string>& lines) {
  const Vec3 at = object.transform().position();
  std::string line = object.path() + " at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                     "," + std::to_string(at.z);
  if (const auto* collider = object.GetComponent<Collider>()) {
    line += collider->enabled() ? " tappable" : " not tappable";
  }
  if (const auto* outline = object.GetComponent<Outline>()) {
    line += outline->enabled() ? " outlined" : "";
  }
  lines.push_back(std::move(line));
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    DescribeTree(transform.GetChild(i).gameObject(), lines);
  }
}

// A restart builds the level in play again from memory (the rebuild unloads
// unused assets first): the same objects, with nothing of the play before.
TEST_F(FindInOrder, ARestartBuildsTheSameLevelAfresh) {
  std::vector<std::string> built;
  DescribeTree(game.Stage(), built);
  game.Tap(game.ScreenPointOf("Gull"));
  game.Tap(game.ScreenPointOf("Boat"));
  manager().LevelRestart();
  game.Step(2);
  std::vector<std::string> rebuilt;
  DescribeTree(game.Stage(), rebuilt);
  EXPECT_EQ(rebuilt, built);
  EXPECT_EQ(manager().step->text, "STEP 0/3");
  game.Tap(game.ScreenPointOf("Gull"));
  EXPECT_EQ(manager().step->text, "STEP 1/3");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(FindInOrder, ResultPanelFadesOnGameTimeAndOpensOnRealTime) {
  game.engine().time().SetTimeScale(0.0f);  // as the offline gate would
  for (const char* name : {"Gull", "Boat", "Crab"}) game.Tap(game.ScreenPointOf(name));
  auto* group = manager().result->GetComponent<CanvasGroup>();
  game.Step(69);  // 1.17 s of real time since the completing press
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  game.Step(3);
  EXPECT_TRUE(group->interactable);
  EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(FindInOrder, PlayingTimeMakesTheRecordAndTheStars) {
  manager().elapsedTime = 125.0f;
  for (const char* name : {"Gull", "Boat", "Crab"}) game.Tap(game.ScreenPointOf(name));
  GameManager& m = manager();
  EXPECT_EQ(m.record->text, "02:05");
  EXPECT_FALSE(m.stars[0]->activeSelf());
  EXPECT_FALSE(m.stars[1]->activeSelf());
  EXPECT_TRUE(m.stars[2]->activeSelf());
  m.LevelRestart();  // every star shows again for the next result
  for (const auto& star : m.stars) EXPECT_TRUE(star->activeSelf());
  EXPECT_EQ(m.elapsedTime, 0.0f);
  game.Step(2);  // rebuilt and handed over: no level to play meanwhile
  EXPECT_EQ(m.elapsedTime, 0.0f);
  game.Step(60);
  EXPECT_NEAR(m.elapsedTime, 1.0f, 1e-4f);  // game time while in play
}

TEST_F(FindInOrder, SkipDuringPlaySavesAndBuildsTheNextLevel) {
  manager().LevelSkip();
  EXPECT_FALSE(manager().skip->activeSelf());
  EXPECT_THAT(audio().played, ElementsAre(0));
  game.Step(2);
  EXPECT_EQ(manager().currentLevel->gameObject().name(), "Farm");
  EXPECT_EQ(manager().step->text, "STEP 0/1");
}

TEST(FoundMarks, AFoundTargetShowsItsOutlineWheneverTheTimelineShowsIt) {
  auto shell = Target("Shell", {-3, 0, 0});
  shell.activeSpan = std::make_pair(4.0, 6.0);
  auto crab = Target("Crab", {3, 0, 0});
  crab.activeSpan = std::make_pair(4.0, 6.0);
  GameFixture game({Sketch("Beach", {shell, crab})});
  game.Start();
  game.Step(2);  // the slider at 0.5: 5 s, both show
  game.Tap(game.ScreenPointOf("Shell"));
  GameObject& found = game.TargetObject("Shell");
  GameObject& sought = game.TargetObject("Crab");
  sought.GetComponent<Outline>()->SetEnabled(true);  // a highlight on a target not found yet
  Slider& slider = game.session().timeSlider();

  slider.SetValue(0.9f);  // 9 s: both hidden
  game.Step(2);
  ASSERT_FALSE(found.activeSelf());
  slider.SetValue(0.5f);  // 5 s: both shown again
  game.Step(2);
  ASSERT_TRUE(found.activeSelf());
  EXPECT_TRUE(found.GetComponent<Outline>()->enabled());
  EXPECT_FALSE(found.GetComponent<Collider>()->enabled());
  EXPECT_FALSE(sought.GetComponent<Outline>()->enabled());  // went with its object
  EXPECT_TRUE(sought.GetComponent<Collider>()->enabled());
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

struct CoverCase {
  const char* name;
  GameFixture::Profile profile;
  std::function<void(GameFixture&)> cover;    // then 70 s pass
  std::function<void(GameFixture&)> uncover;  // then 5 s of play and the find
  const char* record;
};

class PlayCovered : public ::testing::TestWithParam<CoverCase> {};

TEST_P(PlayCovered, TimeUnderAPanelOrAnAdvertisementIsNotRecorded) {
  GameFixture game({Sketch("One", {Target("Only", {0, 0, 0})})}, GetParam().profile);
  game.Start();
  game.Step(2);
  GetParam().cover(game);
  for (int second = 0; second < 70; ++second) game.session().StepSeconds(1.0f);
  GetParam().uncover(game);
  game.Step(300);
  game.Tap(game.ScreenPointOf("Only"));
  GameManager& m = game.session().game();
  ASSERT_FALSE(m.isPlaying) << "not completed";
  EXPECT_EQ(m.record->text, GetParam().record);
  EXPECT_EQ(m.stars[1]->activeSelf(), m.elapsedTime <= 60.0f);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

PlayerSetting& Profile(GameFixture& game) {
  return game.session().profile();
}
void Nothing(GameFixture&) {}
// As MENU and CLOSE do.
void SettingsScreen(GameFixture& game, bool shown) {
  Transform& canvas = game.engine().Find("Canvas")->transform();
  for (int i = 0; i < canvas.childCount(); ++i) {
    GameObject& panel = canvas.GetChild(i).gameObject();
    if (panel.name() != "Settings") continue;
    ActiveSwitch& screen = *panel.GetComponent<ActiveSwitch>();
    shown ? screen.Show() : screen.Hide();
    return;
  }
  FAIL() << "the game scene has no settings screen";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayCovered,
    ::testing::Values(
        CoverCase{"NothingCovers", GameFixture::Profile::kReturningPlayer, Nothing, Nothing,
                  "01:15"},
        CoverCase{"TermsShown", GameFixture::Profile::kNewPlayer,
                  [](GameFixture& game) { Profile(game).EndGuide(); },  // the terms alone
                  [](GameFixture& game) { Profile(game).CloseTerms(); }, "00:05"},
        // The guide covers play until it has faded out, a second after its tap.
        CoverCase{"GuideStepShown", GameFixture::Profile::kNewPlayer,
                  [](GameFixture& game) { Profile(game).CloseTerms(); },
                  [](GameFixture& game) { Profile(game).EndGuide(); }, "00:04"},
        CoverCase{"SettingsOpen", GameFixture::Profile::kReturningPlayer,
                  [](GameFixture& game) { SettingsScreen(game, true); },
                  [](GameFixture& game) { SettingsScreen(game, false); }, "00:05"},
        // The video loads in its first 3 s, which count; it shows until closed.
        CoverCase{"AdvertisementShowing", GameFixture::Profile::kReturningPlayer,
                  [](GameFixture& game) {
                    AdsService::Of(game.engine()).ForceFill(AdsFill::kFull);
                    game.Step(180);
                    game.session().game().gameObject().GetComponent<AdsManager>()->RewardAd(0);
                    ASSERT_TRUE(AdsService::Of(game.engine()).showing());
                  },
                  [](GameFixture& game) {
                    game.engine().Find("Ads")->GetComponent<AdsOverlay>()->CloseRewarded();
                  },
                  "00:08"}),
    [](const auto& info) { return info.param.name; });

struct RecordCase {
  float seconds;
  const char* text;
};

class RecordText : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordText, ShowsMinutesAndSeconds) {
  EXPECT_EQ(GameManager::FormatRecord(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordText,
                         ::testing::Values(RecordCase{0, "00:00"}, RecordCase{59, "00:59"},
                                           RecordCase{90, "01:30"}, RecordCase{125, "02:05"},
                                           RecordCase{3600, "60:00"}, RecordCase{6000, "100:00"},
                                           RecordCase{59.7f, "01:00"}, RecordCase{0.4f, "00:00"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct StarCase {
  float seconds;
  bool first;
  bool second;
};

class Stars : public ::testing::TestWithParam<StarCase> {};

TEST_P(Stars, SlowCompletionsHideStars) {
  GameFixture game({Sketch("One", {Target("Only", {0, 0, 0})})});
  game.Start();
  game.Step(2);
  GameManager& m = game.session().game();
  m.elapsedTime = GetParam().seconds;
  game.Press(game.ScreenPointOf("Only"));  // completes in this frame's tick
  EXPECT_EQ(m.stars[0]->activeSelf(), GetParam().first);
  EXPECT_EQ(m.stars[1]->activeSelf(), GetParam().second);
  EXPECT_TRUE(m.stars[2]->activeSelf());
}

// The press frame adds 1/60 s before the tick runs.
INSTANTIATE_TEST_SUITE_P(Cases, Stars,
                         ::testing::Values(StarCase{59.98f, true, true},
                                           StarCase{60.5f, true, false},
                                           StarCase{119.98f, true, false},
                                           StarCase{120.5f, false, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace ts
