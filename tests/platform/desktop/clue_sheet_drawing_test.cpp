// The editor's clue sheet in a real window: a tap on a field and keys typed
// on the X keyboard reach it through the window's own events (characters and
// Backspace), and both fields draw their text, the Chinese one included.
// With TIMESEEK_SHOTS set to a folder the frames are kept there
// (editor_target_chosen.png, clue_sheet.png), to be looked at.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "editor/clue_editing.h"
#include "editor/level_editor.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/screenshot.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"
#include "x_keyboard.h"
#include "x_pointer.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

class ClueSheetWindow : public ::testing::Test {
 protected:
  ClueSheetWindow() {
    DesktopWindowOptions options;
    options.vsync = false;
    auto backend = std::make_unique<DesktopBackend>(options);
    desktop = backend.get();
    game =
        std::make_unique<GameFixture>(std::vector{Sketch("Yard", {Target("Crate", {0, 0, 0})})},
                                      GameFixture::Profile::kReturningPlayer, std::move(backend));
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits",
                          game->dataPath().parent_path() / "Kits");
    game->Start();
    game->Step(5);
  }

  GameObject& At(const char* path) { return ObjectAt(game->engine(), path); }
  Rect ScreenRectOf(const char* path) {
    return At(path).GetComponent<RectTransform>()->screenRect();
  }
  InputField& Field(const char* path) { return *At(path).GetComponent<InputField>(); }

  // The pointer over a screen point, pressed and let go through the X server.
  void ClickThroughTheWindow(Vec2 screen) {
    testing::XPointer pointer;
    const auto corner = desktop->windowPosition();
    const auto inWindow = desktop->ScreenToWindow(screen);
    pointer.MoveTo(corner[0] + static_cast<int>(std::lround(inWindow[0])),
                   corner[1] + static_cast<int>(std::lround(inWindow[1])));
    game->Step(2);
    pointer.PressLeft();
    game->Step(2);
    pointer.ReleaseLeft();
    game->Step(2);
  }

  static void Keep(const FramePixels& frame, const char* name) {
    if (const char* shots = std::getenv("TIMESEEK_SHOTS")) {
      std::filesystem::create_directories(shots);
      WritePng(std::filesystem::path(shots) / name, frame);
    }
  }

  // The X server hands events on in its own time: frames until `done`, a
  // second's worth at most.
  void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 && !done(); ++frame) game->Step();
  }

  FramePixels Frame() {
    desktop->KeepNextFrame();
    game->Step();
    return desktop->keptFrame().value_or(FramePixels{});
  }

  // Pixels inside `area` (inset from its edges) much darker than the field's
  // light ground and than the grey of its hint: the ink of its text.
  static int InkIn(const FramePixels& frame, Rect area) {
    int ink = 0;
    for (int y = static_cast<int>(area.min.y) + 4; y < static_cast<int>(area.max.y) - 4; ++y) {
      for (int x = static_cast<int>(area.min.x) + 4; x < static_cast<int>(area.max.x) - 4; ++x) {
        const Vec3 c = frame.At(x, y);
        if ((c.r + c.g + c.b) / 3.0f < 0.3f) ++ink;
      }
    }
    return ink;
  }

  DesktopBackend* desktop = nullptr;
  std::unique_ptr<GameFixture> game;
};

TEST_F(ClueSheetWindow, TypedKeysReachTheFieldAndBothLanguagesDraw) {
  LevelEditor& editor = *At("Canvas/Editor").GetComponent<LevelEditor>();
  editor.Show();
  game->Step(2);
  editor.ChooseKit(0);
  const ScreenSize screen = desktop->screenSize();
  ClickThroughTheWindow(Vec2(screen.width * 0.5f, screen.height * 0.62f));
  StepUntil([&] { return !editor.chosen().empty(); });
  ASSERT_FALSE(editor.chosen().empty());
  editor.ChooseKit(0);  // the hand empty again
  editor.MarkTarget();
  game->Step(2);
  Keep(Frame(), "editor_target_chosen.png");
  At("Canvas/Editor").GetComponent<ClueEditing>()->Open();
  game->Step(2);
  const char* english = "Canvas/Editor/ClueSheet/English";
  const char* chinese = "Canvas/Editor/ClueSheet/Chinese";

  const FramePixels empty = Frame();
  ClickThroughTheWindow(ScreenRectOf(english).center());
  StepUntil([&] { return Field(english).isFocused(); });
  ASSERT_TRUE(Field(english).isFocused());
  testing::XKeyboard keyboard;
  keyboard.Type("the hen that lays at dawnn");
  StepUntil([&] { return Field(english).text() == "the hen that lays at dawnn"; });
  keyboard.PressBackspace();
  StepUntil([&] { return Field(english).text() == "the hen that lays at dawn"; });
  EXPECT_EQ(Field(english).text(), "the hen that lays at dawn");
  // Chinese comes from an input method, which the test display has not.
  ClickThroughTheWindow(ScreenRectOf(chinese).center());
  StepUntil([&] { return Field(chinese).isFocused(); });
  EXPECT_FALSE(Field(english).isFocused());
  Field(chinese).SetText("清晨下蛋的母鸡");
  keyboard.PressEnter();
  StepUntil([&] { return !Field(chinese).isFocused(); });
  EXPECT_FALSE(Field(chinese).isFocused());

  const FramePixels written = Frame();
  Keep(written, "clue_sheet.png");
  // Empty, each field shows its grey hint; written, the dark ink of the text.
  EXPECT_EQ(InkIn(empty, ScreenRectOf(chinese)), 0);
  EXPECT_GT(InkIn(written, ScreenRectOf(english)), 200);
  EXPECT_GT(InkIn(written, ScreenRectOf(chinese)), 200);
  EXPECT_TRUE(game->errors.empty()) << game->errors.front();
}

}  // namespace
}  // namespace ts
