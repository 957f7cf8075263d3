// The desktop keys press the interface's buttons, and only buttons a player
// could press at that moment.
#include "app/keyboard_shortcuts.h"

#include <string>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/input.h"
#include "platform/ui/graphic.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

// Feeds key presses to a running headless game and reads the outcome from the interface objects,
// the player's profile and the current level. The constructor starts a one-level game and steps it
// three times, so a test begins with the interface in place. PressKey queues input for one frame
// and steps once to have it handled; a restart is given further steps before the result is judged.
// Tests of restarting hold a Ref to the current level, which turns false once that level is
// destroyed.
class KeyboardShortcutsTest : public ::testing::Test {
 protected:
  explicit KeyboardShortcutsTest(
      GameFixture::Profile profile = GameFixture::Profile::kReturningPlayer)
      : game({Sketch("Harbour", {Target("Boat", {0, 0, 0})})}, profile) {
    game.Start();
    game.Step(3);
  }

  // The key is in keysPressed for one queued frame only, so a test sees a single press and not a
  // held key.
  void PressKey(Key key) {
    InputFrame frame;
    frame.keysPressed = {key};
    game.session().headless().QueueInput(frame);
    game.Step();
  }
  // The object at a path of names from a root, hidden or not.
  GameObject& Find(const std::string& path) { return testing::ObjectAt(game.engine(), path); }
  // Reads the label while the settings screen is closed, which works because Find also reaches
  // hidden objects.
  std::string MuteLabelText() {
    return Find("Canvas/Settings/Mute/Label").GetComponent<Text>()->text;
  }

  GameFixture game;
};

TEST_F(KeyboardShortcutsTest, MTogglesTheSoundAndTheSettingsButtonSaysSo) {
  EXPECT_EQ(MuteLabelText(), "SOUND ON");
  PressKey(Key::kM);
  EXPECT_TRUE(game.session().profile().isMute);
  EXPECT_EQ(MuteLabelText(), "SOUND OFF");
  PressKey(Key::kM);
  EXPECT_FALSE(game.session().profile().isMute);
  EXPECT_EQ(MuteLabelText(), "SOUND ON");
  EXPECT_TRUE(game.errors.empty());
}

TEST_F(KeyboardShortcutsTest, EscapeClosesTheSettingsScreenAndCoveredButtonsStayUnpressed) {
  Find("Canvas/Console/Menu").GetComponent<Button>()->Click();
  game.Step();
  ASSERT_TRUE(Find("Canvas/Settings").activeSelf());

  // The settings screen covers the console: R does nothing under it.
  const Ref<LevelManager> before = game.session().game().currentLevel;
  PressKey(Key::kR);
  // A rebuild would need frames to show itself, so the extra steps come before the check that the
  // old level still lives.
  game.Step(3);
  EXPECT_TRUE(before) << "the level was rebuilt";

  PressKey(Key::kEscape);
  EXPECT_FALSE(Find("Canvas/Settings").activeSelf());
  PressKey(Key::kEscape);  // nothing open: nothing happens
  EXPECT_TRUE(game.errors.empty());
}

TEST_F(KeyboardShortcutsTest, EscapeClosesTheCluePanelAndRWaitsUnderIt) {
  Find("Canvas/Console/Sample").GetComponent<Button>()->Click();
  game.Step();
  ASSERT_TRUE(Find("Canvas/CluePanel").activeSelf());
  const Ref<LevelManager> before = game.session().game().currentLevel;
  PressKey(Key::kR);
  game.Step(3);
  EXPECT_TRUE(before) << "the level was rebuilt under the clue";
  PressKey(Key::kEscape);
  EXPECT_FALSE(Find("Canvas/CluePanel").activeSelf());
  EXPECT_TRUE(game.errors.empty());
}

TEST_F(KeyboardShortcutsTest, RRestartsTheLevel) {
  // A Ref follows the life of the level itself, so a rebuild shows even though the new level comes
  // from the same sketch.
  const Ref<LevelManager> before = game.session().game().currentLevel;
  ASSERT_TRUE(before);
  PressKey(Key::kR);
  game.Step(3);
  EXPECT_FALSE(before) << "the old level is gone";
  EXPECT_TRUE(game.session().game().currentLevel);
  EXPECT_TRUE(game.errors.empty());
}

class KeyboardShortcutsFirstRun : public KeyboardShortcutsTest {
 protected:
  KeyboardShortcutsFirstRun() : KeyboardShortcutsTest(GameFixture::Profile::kNewPlayer) {}
};

TEST_F(KeyboardShortcutsFirstRun, TheTermsCannotBeClosedOrSkippedByKeys) {
  ASSERT_TRUE(Find("Canvas/Terms").activeSelf());
  const Ref<LevelManager> before = game.session().game().currentLevel;
  // Escape goes first: had it closed the terms, R would no longer be covered and the level would
  // be rebuilt, failing the last check as well.
  PressKey(Key::kEscape);
  PressKey(Key::kR);
  game.Step(3);
  EXPECT_TRUE(Find("Canvas/Terms").activeSelf());
  EXPECT_TRUE(before) << "the level was rebuilt under the terms";
}

}  // namespace
}  // namespace ts
