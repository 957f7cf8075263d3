// The levels screen: what each entry says, playing a level again without
// moving the progression on, and the records it keeps in "records".
#include "level/levels_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "profile/player_setting.h"
#include "support/file_bytes.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;
using testing::ObjectAt;

// The arguments of one BestLine call and the line it must give; levels not completed pass 0 for
// seconds and stars.
struct BestLineCase {
  bool reached;
  bool completed;
  std::int32_t seconds;
  std::uint8_t stars;
  const char* expected;
};

class EntryLine : public ::testing::TestWithParam<BestLineCase> {};

// BestLine is static and takes its two words as arguments, so it is checked without a game or a
// language.
TEST_P(EntryLine, SaysTheRecordOrWhatTheLevelAwaits) {
  const BestLineCase& c = GetParam();
  EXPECT_EQ(LevelsScreen::BestLine(c.reached, c.completed, c.seconds, c.stars, "PLAY", "LOCKED"),
            c.expected);
}

// Seconds are split into minutes and seconds, 95 = 60 + 35 giving 01:35, and the stars always fill
// three places, the ones not earned drawn hollow.
INSTANTIATE_TEST_SUITE_P(Cases, EntryLine,
                         ::testing::Values(BestLineCase{false, false, 0, 0, "LOCKED"},
                                           BestLineCase{true, false, 0, 0, "PLAY"},
                                           BestLineCase{true, true, 42, 3, "00:42  ★★★"},
                                           BestLineCase{true, true, 95, 2, "01:35  ★★☆"},
                                           BestLineCase{true, true, 600, 1, "10:00  ★☆☆"}));

// A game of three levels, started and stepped until Level0 is in play, so each test begins with a
// level built and no progress made.
class Replay : public ::testing::Test {
 protected:
  Replay() : game(Levels(3)) {
    game.Start();
    game.Step(2);
  }
  PlayerSetting& profile() { return game.session().profile(); }
  GameManager& manager() { return game.session().game(); }
  // The name of the level object in the scene, which during a replay differs from the level that
  // profile().levelNum points to.
  std::string Built() { return manager().currentLevel->gameObject().name(); }
  // The mark must belong to the level now built; finding it completes the level, as each has a
  // single target.
  void Complete(const std::string& mark) {
    game.Step(30);  // half a second of play
    game.Tap(game.ScreenPointOf(mark));
  }
  // Goes through a real tap at the middle of the control, so a button that is locked behaves as it
  // does for the player. The extra step lets the press take effect before the next check.
  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
    game.Step();
  }
  // Entries count from 1 but level names from 0: entry 1 shows "Level0".
  std::string Line(int entry, const char* part) {
    return ObjectAt(game.engine(), "Canvas/Levels/Grid/Level" + std::to_string(entry) + "/" + part)
        .GetComponent<Text>()
        ->text;
  }
  // The levels button sits in the settings, so the menu has to be opened first. A failed ASSERT
  // here leaves only this helper, not the test that called it.
  void OpenLevels() {
    Press("Canvas/Console/Menu");
    Press("Canvas/Settings/LevelsButton");
    ASSERT_TRUE(ObjectAt(game.engine(), "Canvas/Levels").activeInHierarchy());
  }

  GameFixture game;
};

TEST_F(Replay, PlaysACompletedLevelAgainAndGoesOnWhereThePlayerWas) {
  Complete("Mark0");
  // Progress moves on at the completion itself, before Next is pressed.
  ASSERT_EQ(profile().levelNum, 1);
  manager().LevelRestart();  // Next
  game.Step(3);
  ASSERT_EQ(Built(), "Level1");

  OpenLevels();
  EXPECT_EQ(Line(1, "Name"), "1. Level0");
  // The play lasted little more than half a second, and is recorded as one full second.
  EXPECT_EQ(Line(1, "Best"), "00:01  ★★★");
  EXPECT_EQ(Line(2, "Best"), "PLAY");
  EXPECT_EQ(Line(3, "Best"), "LOCKED");
  EXPECT_FALSE(
      ObjectAt(game.engine(), "Canvas/Levels/Grid/Level3").GetComponent<Button>()->interactable);

  Press("Canvas/Levels/Grid/Level3");  // locked: nothing happens
  EXPECT_EQ(Built(), "Level1");
  // The screen closes with the press, but the level is built over the following frames, hence the
  // steps before Built is read.
  Press("Canvas/Levels/Grid/Level1");
  EXPECT_FALSE(ObjectAt(game.engine(), "Canvas/Levels").activeInHierarchy());
  game.Step(3);
  EXPECT_EQ(Built(), "Level0");
  EXPECT_EQ(profile().levelNum, 1);

  Complete("Mark0");  // the replay's completion: a record, no progress
  EXPECT_EQ(profile().levelNum, 1);
  // The completion clears the replay, so the restart below falls back to levelNum, which is still
  // 1.
  EXPECT_FALSE(profile().replayLevel.has_value());
  manager().LevelRestart();  // Next: the level the player had reached
  game.Step(3);
  EXPECT_EQ(Built(), "Level1");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// In ordinary play a skip moves on to the next level; from a replay it returns to Level1, and
// levelNum stays 1 instead of becoming 2.
TEST_F(Replay, SkipDuringAReplayGoesBackWithoutProgress) {
  Complete("Mark0");
  manager().LevelRestart();
  game.Step(3);
  manager().Replay(0);
  game.Step(3);
  ASSERT_EQ(Built(), "Level0");
  manager().LevelSkip();
  game.Step(3);
  EXPECT_EQ(Built(), "Level1");
  EXPECT_EQ(profile().levelNum, 1);
}

// Two games stand for two launches, and the records file is carried between them by way of a
// directory that outlives the first.
TEST(Records, KeepTheBestAcrossLaunches) {
  testing::ScratchDir kept;
  std::optional<std::int32_t> best;
  {
    GameFixture game(Levels(3));
    game.Start();
    game.Step(30);
    game.Tap(game.ScreenPointOf("Mark0"));
    PlayerSetting& profile = game.session().profile();
    best = profile.RecordOf(0).bestSeconds;
    ASSERT_TRUE(best.has_value());
    // 200 seconds is past the two-minute mark and earns one star, so neither the time nor the
    // stars may be replaced.
    profile.SaveRecord(0, 200.0f);  // slower, one star: the record stands
    EXPECT_EQ(profile.RecordOf(0).bestSeconds, best);
    EXPECT_EQ(profile.RecordOf(0).stars, 3);
    testing::Put(kept.path() / "records", testing::Slurp(game.dataPath() / "records"));
  }
  GameFixture again(Levels(3));
  // The second game has not started yet, so its data directory is made here, and the file put in
  // place before Start.
  std::filesystem::create_directories(again.dataPath());
  testing::Put(again.dataPath() / "records", testing::Slurp(kept.path() / "records"));
  again.Start();
  PlayerSetting& profile = again.session().profile();
  EXPECT_EQ(profile.RecordOf(0).bestSeconds, best);
  EXPECT_EQ(profile.RecordOf(0).stars, 3);
  EXPECT_FALSE(profile.RecordOf(1).completed());
}

// The broken file is written after the launch and met by the RecordOf call below. It is kept under
// a numbered name, and the completion that follows is recorded as usual.
TEST_F(Replay, ADamagedRecordsFileGoesAsideAndTheGamePlaysOn) {
  testing::Put(game.dataPath() / "records", "{ not a save file");
  EXPECT_FALSE(profile().RecordOf(0).completed());
  EXPECT_TRUE(std::filesystem::exists(game.dataPath() / "records.damaged-1"));
  Complete("Mark0");
  EXPECT_TRUE(profile().RecordOf(0).completed());
  EXPECT_EQ(profile().levelNum, 1);
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// Thirty levels fit the screen of a small phone and of the window, each
// entry a finger's size, none over another or over the screen's controls.
class LevelsLayout : public ::testing::TestWithParam<ScreenSize> {};

// The screen size is set before Start, so the canvas is laid out for it from the first frame; the
// step after Show lets the entries take their places.
TEST_P(LevelsLayout, ThirtyEntriesFitAndKeepApart) {
  GameFixture game(Levels(30));
  game.session().headless().SetScreenSize(GetParam());
  game.Start();
  game.Step(2);
  auto* screen = ObjectAt(game.engine(), "Canvas/Levels").GetComponent<LevelsScreen>();
  screen->Show();
  game.Step();
  // Pixels per dip: a height of 844 gives 1, and 1920 gives about 2.27, so the 48 dip minimum
  // becomes roughly 109 pixels there.
  const float dip = static_cast<float>(GetParam().height) / 844.0f;  // a phone's height in dip
  // Starts with the close button, so the entries are kept apart from it as well as from each
  // other.
  std::vector<Rect> rects{
      ObjectAt(game.engine(), "Canvas/Levels/Close").GetComponent<RectTransform>()->screenRect()};
  for (int i = 1; i <= 30; ++i) {
    const Rect rect = ObjectAt(game.engine(), "Canvas/Levels/Grid/Level" + std::to_string(i))
                          .GetComponent<RectTransform>()
                          ->screenRect();
    EXPECT_GE(rect.min.x, 0.0f) << i;
    EXPECT_LE(rect.max.x, static_cast<float>(GetParam().width)) << i;
    EXPECT_GE(rect.min.y, 0.0f) << i;
    EXPECT_GE(rect.size().y, 48.0f * dip) << i;
    // Each entry is compared with the rectangles gathered before it, so every pair is met once.
    // The comparisons are strict: entries that merely share an edge do not overlap.
    for (const Rect& other : rects) {
      EXPECT_FALSE(rect.min.x < other.max.x && other.min.x < rect.max.x &&
                   rect.min.y < other.max.y && other.min.y < rect.max.y)
          << "entry " << i;
    }
    rects.push_back(rect);
  }
}

// The first screen is narrower in shape; the other two share one shape, the last at twice the
// size.
INSTANTIATE_TEST_SUITE_P(Screens, LevelsLayout,
                         ::testing::Values(ScreenSize{390, 844}, ScreenSize{540, 960},
                                           ScreenSize{1080, 1920}));

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// The number and name of the level played, over the step counter: each new
// level, a replay and a language switch.
TEST(LevelTitle, SaysTheLevelPlayedInTheLanguageRead) {
  GameFixture game(Levels(3));
  game.Start();
  game.Step(3);
  // Looks the text up anew on each call, so it reads what is shown at that moment.
  const auto text = [&] {
    return ObjectAt(game.engine(), "Canvas/Console/LevelName").GetComponent<Text>()->text;
  };
  EXPECT_EQ(text(), "1. Level0");
  game.Step(30);
  game.Tap(game.ScreenPointOf("Mark0"));
  game.session().game().LevelRestart();  // Next
  game.Step(3);
  EXPECT_EQ(text(), "2. Level1");
  game.session().game().Replay(0);
  game.Step(3);
  EXPECT_EQ(text(), "1. Level0");
  // The title must follow the new language without the level being built again.
  FindLocalizer(game.engine())->SetLanguage(Language::kChinese);
  game.Step();
  EXPECT_EQ(text(), "第 1 关 · Level0");  // a level with no name of its own keeps its file's
}

}  // namespace
}  // namespace ts
