// The written clue of the target now sought: the line under its picture
// follows each find and each language switch, a level written without clues
// shows none, and the picture opens a panel that shows it larger, keeps taps
// from the scene and stops the record's clock until it is closed.
#include "level/clue_display.h"

#include <string>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "locale/localizer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using nlohmann::json;
using testing::Clued;
using testing::GameFixture;
using testing::LevelSketch;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

constexpr const char* kLine = "Canvas/Console/Clue";
constexpr const char* kPanel = "Canvas/CluePanel";

LevelSketch CluedYard() {
  return Sketch(
      "Yard", {Clued(Target("Hen", {-3, 0, 0}), "the hen that lays at dawn", "清晨下蛋的母鸡"),
               Clued(Target("Cat", {3, 0, 0}), "the cat that naps after lunch", "午饭后打盹的猫")});
}

class ClueOnScreen : public ::testing::Test {
 protected:
  explicit ClueOnScreen(LevelSketch level = CluedYard()) : game({std::move(level)}) {
    game.Start();
    game.Step(3);
  }
  GameObject& At(const std::string& path) { return ObjectAt(game.engine(), path); }
  void Press(const std::string& path) {
    game.Tap(At(path).GetComponent<RectTransform>()->screenRect().center());
    game.Step();  // the labels follow at the end of the frame
  }
  std::string TextOf(const std::string& path) { return At(path).GetComponent<Text>()->text; }
  bool PanelShown() { return At(kPanel).activeInHierarchy(); }
  void SwitchLanguage() {
    Press("Canvas/Console/Menu");
    Press("Canvas/Settings/Language");
    Press("Canvas/Settings/Close");
  }
  GameManager& manager() { return game.session().game(); }

  GameFixture game;
};

TEST_F(ClueOnScreen, TheLineFollowsEachFindAndTheLanguage) {
  EXPECT_TRUE(At(kLine).activeInHierarchy());
  EXPECT_EQ(TextOf(kLine), "the hen that lays at dawn");
  game.Tap(game.ScreenPointOf("Hen"));
  EXPECT_EQ(TextOf(kLine), "the cat that naps after lunch");

  SwitchLanguage();
  ASSERT_EQ(FindLocalizer(game.engine())->language(), Language::kChinese);
  EXPECT_EQ(TextOf(kLine), "午饭后打盹的猫");
  SwitchLanguage();
  EXPECT_EQ(TextOf(kLine), "the cat that naps after lunch");

  game.Tap(game.ScreenPointOf("Cat"));
  EXPECT_FALSE(manager().isPlaying);
  EXPECT_EQ(TextOf(kLine), "");  // nothing left to seek

  manager().LevelRestart();  // the level again, from its first target
  game.Step(3);
  EXPECT_EQ(TextOf(kLine), "the hen that lays at dawn");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(ClueOnScreen, ThePictureOpensThePanelAndCloseHidesIt) {
  ASSERT_FALSE(PanelShown());
  game.Tap(game.ScreenPointOf("Hen"));
  Press("Canvas/Console/Sample");
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(At("Canvas/CluePanel/Picture").GetComponent<Image>()->sprite.path,
            "Images/Levels/Yard/Target1");
  EXPECT_EQ(TextOf("Canvas/CluePanel/Clue"), "the cat that naps after lunch");

  Press("Canvas/CluePanel/Close");
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(manager().stepIndex, 1);  // the close took no target with it
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(ClueOnScreen, WhileThePanelShowsTapsMissTheSceneAndTheClockStands) {
  int missed = 0;
  manager().events.tapMissed.Listen("test", [&](Vec3) { ++missed; });
  game.Step(60);
  Press("Canvas/Console/Sample");
  ASSERT_TRUE(PanelShown());
  const float before = manager().elapsedTime;

  game.Tap(game.ScreenPointOf("Hen"));  // under the panel
  game.Tap(Vec2(20, 900));
  game.Step(120);
  EXPECT_EQ(manager().stepIndex, 0);
  EXPECT_EQ(missed, 0);
  EXPECT_FLOAT_EQ(manager().elapsedTime, before);

  Press("Canvas/CluePanel/Close");
  game.Step(60);
  EXPECT_NEAR(manager().elapsedTime - before, 1.0f, 0.1f);
  game.Tap(game.ScreenPointOf("Hen"));
  EXPECT_EQ(manager().stepIndex, 1);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// The panel shows the clue in the language read when it opens, and follows a switch.
TEST_F(ClueOnScreen, ThePanelSpeaksTheLanguageRead) {
  SwitchLanguage();
  Press("Canvas/Console/Sample");
  EXPECT_EQ(TextOf("Canvas/CluePanel/Clue"), "清晨下蛋的母鸡");
  EXPECT_EQ(TextOf("Canvas/CluePanel/Title"), "找出它");
  FindLocalizer(game.engine())->SetLanguage(Language::kEnglish);
  game.Step();
  EXPECT_EQ(TextOf("Canvas/CluePanel/Clue"), "the hen that lays at dawn");
  EXPECT_EQ(TextOf(kLine), "the hen that lays at dawn");
}

class UncluedLevel : public ClueOnScreen {
 protected:
  UncluedLevel()
      : ClueOnScreen(Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0})})) {}
};

TEST_F(UncluedLevel, ShowsNoClueButThePictureStillOpensLarger) {
  EXPECT_EQ(TextOf(kLine), "");
  EXPECT_FALSE(At(kLine).activeInHierarchy());  // not even its empty strip
  game.Tap(game.ScreenPointOf("Hen"));
  EXPECT_EQ(TextOf(kLine), "");
  Press("Canvas/Console/Sample");
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(At("Canvas/CluePanel/Picture").GetComponent<Image>()->sprite.path,
            "Images/Levels/Yard/Target1");
  EXPECT_EQ(TextOf("Canvas/CluePanel/Clue"), "");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// A level that cannot be won is set up with nothing to find: the picture is
// hidden, its place opens nothing and leaves the tap to the scene, and the
// last level's clue is gone.
TEST(ClueOfAnUnwinnableLevel, IsEmptyAndThePicturesPlaceIsTheScenes) {
  GameFixture game({CluedYard(),
                    Sketch("Farm", {Clued(Target("Cow", {0, 0, 0}), "the cow", "奶牛")}),
                    Sketch("Barn", {Clued(Target("Owl", {0, 0, 0}), "the owl that wakes at dusk",
                                          "黄昏才醒的猫头鹰")})});
  game.EditLevel("Farm", [](json&, json& manager) { manager["findObjs"] = json::array(); });
  game.Start();
  game.Step(3);
  GameManager& manager = game.session().game();
  GameObject& sample = ObjectAt(game.engine(), "Canvas/Console/Sample");
  const Vec2 picture = sample.GetComponent<RectTransform>()->screenRect().center();
  manager.LevelSkip();
  game.Step(3);
  ASSERT_EQ(manager.currentLevel->gameObject().name(), "Farm");
  ASSERT_EQ(manager.stepCount, 0);
  EXPECT_EQ(ObjectAt(game.engine(), kLine).GetComponent<Text>()->text, "");
  EXPECT_FALSE(sample.activeInHierarchy());

  int missed = 0;
  manager.events.tapMissed.Listen("test", [&](Vec3) { ++missed; });
  game.Tap(picture);
  game.Step();
  EXPECT_FALSE(ObjectAt(game.engine(), kPanel).activeInHierarchy());
  EXPECT_EQ(missed, 1);

  manager.LevelSkip();  // on to a level with something to find: the picture is back
  game.Step(3);
  EXPECT_TRUE(sample.activeInHierarchy());
  ASSERT_EQ(manager.currentLevel->gameObject().name(), "Barn");
  EXPECT_EQ(ObjectAt(game.engine(), kLine).GetComponent<Text>()->text,
            "the owl that wakes at dusk");
}

}  // namespace
}  // namespace ts
