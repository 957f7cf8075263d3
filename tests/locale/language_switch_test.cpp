// The language button of the settings screen: every label switches at once,
// texts with numbers in them too, and the choice is kept with the profile.
#include <gtest/gtest.h>

#include "locale/language.h"
#include "locale/localizer.h"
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

class LanguageButton : public ::testing::Test {
 protected:
  LanguageButton()
      : game({Sketch("Yard", {Target("Crate", {0, 0, 0}), Target("Hen", {3, 0, 0})})}) {
    game.Start();
    game.Step(3);
  }
  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
    game.Step();  // the labels follow at the end of the frame
  }
  std::string TextOf(const std::string& path) {
    return ObjectAt(game.engine(), path).GetComponent<Text>()->text;
  }

  GameFixture game;
};

TEST_F(LanguageButton, SwitchesEveryLabelAndKeepsTheChoice) {
  game.Tap(game.ScreenPointOf("Crate"));  // the step counter now says 1 of 2
  ASSERT_EQ(TextOf("Canvas/Console/Step"), "STEP 1/2");
  Press("Canvas/Console/Menu");
  ASSERT_TRUE(ObjectAt(game.engine(), "Canvas/Settings").activeInHierarchy());
  EXPECT_EQ(TextOf("Canvas/Settings/Language/Label"), "LANGUAGE: ENGLISH");

  Press("Canvas/Settings/Language");
  EXPECT_EQ(FindLocalizer(game.engine())->language(), Language::kChinese);
  EXPECT_EQ(TextOf("Canvas/Settings/Title"), "设置");
  EXPECT_EQ(TextOf("Canvas/Settings/Language/Label"), "语言：中文");
  EXPECT_EQ(TextOf("Canvas/Settings/Mute/Label"), "声音：开");
  EXPECT_EQ(TextOf("Canvas/Console/Step"), "第 1/2 步");  // its numbers kept
  EXPECT_EQ(TextOf("NetworkNotice/Text"), "没有网络连接。\n请连上网络，再回到游戏继续。");
  EXPECT_EQ(game.session().profile().languageNum, 1);

  Press("Canvas/Settings/Mute");  // a label set by code follows the language too
  EXPECT_EQ(TextOf("Canvas/Settings/Mute/Label"), "声音：关");

  Press("Canvas/Settings/Language");
  EXPECT_EQ(TextOf("Canvas/Settings/Title"), "SETTINGS");
  EXPECT_EQ(TextOf("Canvas/Settings/Mute/Label"), "SOUND OFF");
  EXPECT_EQ(game.session().profile().languageNum, 0);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace ts
