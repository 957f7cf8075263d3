// The comfort panel of the settings screen: its toggles say what holds, in
// the language now, and change it; the vibration toggle shows only where the
// device can buzz, and a find buzzes it only when the player asked.
#include "comfort/comfort_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "profile/comfort.h"
#include "profile/system_comfort.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

// The constructor only describes a level with two targets; nothing runs until a test calls Begin.
class ComfortPanelTest : public ::testing::Test {
 protected:
  ComfortPanelTest()
      : game({Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0})})}) {}

  // Kept apart from the constructor so that a test can first set up what the device offers, as the
  // vibration test does.
  void Begin() {
    game.Start();
    game.Step(3);
  }
  // Taps the screen at the centre of the object's rectangle instead of calling a handler, so the
  // screen holding the object has to be open already.
  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
    game.Step();  // the labels follow at the end of the frame
  }
  // Takes the player's route, through the settings screen. A failed assertion leaves only this
  // helper, and the calling test runs on.
  void Open() {
    Press("Canvas/Console/Menu");
    Press("Canvas/Settings/ComfortButton");
    ASSERT_TRUE(ObjectAt(game.engine(), "Canvas/Comfort").activeInHierarchy());
  }
  std::string Label(const std::string& toggle) {
    return ObjectAt(game.engine(), "Canvas/Comfort/" + toggle + "/Label")
        .GetComponent<Text>()
        ->text;
  }

  GameFixture game;
};

// `toggle` is both the object's name under Canvas/Comfort and the test's name. `choice` points to
// the member of Comfort that the toggle drives, so one test body serves all three flags.
struct ToggleCase {
  const char* toggle;
  const char* off;
  const char* on;
  const char* chineseOn;
  bool Comfort::*choice;
};

class ComfortToggle : public ComfortPanelTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ComfortToggle, SaysWhatHoldsAndChangesIt) {
  const ToggleCase& c = GetParam();
  Begin();
  Open();
  Comfort& comfort = *FindComfort(game.engine());
  EXPECT_EQ(Label(c.toggle), c.off);
  Press(std::string("Canvas/Comfort/") + c.toggle);
  // The flag is checked as well as the label, so a toggle that merely changed its text would fail.
  EXPECT_TRUE(comfort.*c.choice);
  EXPECT_EQ(Label(c.toggle), c.on);
  // The language changes while the panel is open, and the label has one frame to follow without
  // being reopened.
  FindLocalizer(game.engine())->SetLanguage(Language::kChinese);
  game.Step();
  EXPECT_EQ(Label(c.toggle), c.chineseOn);
  Press("Canvas/Comfort/Close");
  EXPECT_FALSE(ObjectAt(game.engine(), "Canvas/Comfort").activeInHierarchy());
  EXPECT_TRUE(ObjectAt(game.engine(), "Canvas/Settings").activeInHierarchy())
      << "closing it goes back to the settings screen";
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, ComfortToggle,
    ::testing::Values(ToggleCase{"ReduceMotion", "REDUCE MOTION: OFF", "REDUCE MOTION: ON",
                                 "减少动态：开", &Comfort::reduceMotion},
                      ToggleCase{"StrongMark", "STRONGER FIND MARK: OFF", "STRONGER FIND MARK: ON",
                                 "醒目找到标记：开", &Comfort::strongMark},
                      ToggleCase{"LargerText", "LARGER TEXT: OFF", "LARGER TEXT: ON",
                                 "放大文字：开", &Comfort::largerText}),
    [](const auto& info) { return std::string(info.param.toggle); });

TEST_F(ComfortPanelTest, HidesTheVibrationToggleWhereTheDeviceCannotBuzz) {
  Begin();
  Open();
  EXPECT_FALSE(ObjectAt(game.engine(), "Canvas/Comfort/Vibrate").activeInHierarchy());
  // The hidden toggle cannot be tapped, so the choice is switched directly; even then it must stay
  // off.
  FindComfort(game.engine())->ToggleVibrate();
  EXPECT_FALSE(FindComfort(game.engine())->vibrate) << "nothing to turn on";
}

TEST_F(ComfortPanelTest, AFindBuzzesTheDeviceOnlyWhenAskedFor) {
  std::vector<int> buzzes;
  // Set before Begin, so the game starts on a device that can buzz. Each buzz is recorded by its
  // length.
  game.engine().Context<SystemComfort>().vibrate = [&buzzes](int ms) { buzzes.push_back(ms); };
  Begin();
  Open();
  ASSERT_TRUE(ObjectAt(game.engine(), "Canvas/Comfort/Vibrate").activeInHierarchy());
  EXPECT_EQ(Label("Vibrate"), "VIBRATE ON A FIND: OFF");
  // Both screens close, the inner one first, so that the next tap is meant for the level and not
  // for a panel.
  Press("Canvas/Comfort/Close");
  Press("Canvas/Settings/Close");
  game.Tap(game.ScreenPointOf("Hen"));
  // Forty frames leave time for a late buzz to turn up before the list is checked.
  game.Step(40);
  EXPECT_TRUE(buzzes.empty()) << "off by default";

  Press("Canvas/Console/Menu");
  Press("Canvas/Settings/ComfortButton");
  Press("Canvas/Comfort/Vibrate");
  EXPECT_EQ(Label("Vibrate"), "VIBRATE ON A FIND: ON");
  Press("Canvas/Comfort/Close");
  Press("Canvas/Settings/Close");
  // The Hen is already found, so the Cat supplies the second find.
  game.Tap(game.ScreenPointOf("Cat"));
  // Comparing the whole list proves one buzz of the right length: two for one find would fail, and
  // so would a late one from the Hen.
  EXPECT_EQ(buzzes, std::vector<int>{Comfort::kFindBuzzMilliseconds});
}

}  // namespace
}  // namespace ts
