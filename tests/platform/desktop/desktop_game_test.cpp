// The game in a real window under a virtual X display: what the screen shows
// (the sky, a target, the slider, the outline of a found target, the result
// panel) and one find driven through the window's own event path, with the
// pointer moved and pressed by the X server's test extension.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "platform/camera.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/game_fixture.h"
#include "x_pointer.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

constexpr Vec3 kSky{0.55f, 0.72f, 0.86f};
constexpr float kTolerance = 0.06f;

bool Near(Vec3 a, Vec3 b, float tolerance = kTolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

float Brightness(Vec3 c) {
  return (c.r + c.g + c.b) / 3.0f;
}

::testing::AssertionResult Shows(const FramePixels& frame, Vec2 at, bool (*looks)(Vec3),
                                 const char* what) {
  const Vec3 c = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
  if (looks(c)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "at (" << at.x << ", " << at.y << ") expected " << what << ", the frame shows (" << c.r
         << ", " << c.g << ", " << c.b << ")";
}

class DesktopGame : public ::testing::Test {
 protected:
  DesktopGame() {
    DesktopWindowOptions options;
    options.vsync = false;
    auto backend = std::make_unique<DesktopBackend>(options);
    desktop = backend.get();
    // One white crate in the middle of an empty sky.
    game =
        std::make_unique<GameFixture>(std::vector{Sketch("Yard", {Target("Crate", {0, 0, 0})})},
                                      GameFixture::Profile::kReturningPlayer, std::move(backend));
    game->Start();
    game->Step(5);
  }

  FramePixels Frame() {
    desktop->KeepNextFrame();
    game->Step();
    EXPECT_TRUE(desktop->keptFrame().has_value());
    return desktop->keptFrame().value_or(FramePixels{});
  }

  Rect ScreenRectOf(const char* name) {
    return game->engine().Find(name)->GetComponent<RectTransform>()->screenRect();
  }

  // The crate's silhouette on the screen: its centre and how far it reaches
  // to the right along the centre row.
  float RightEdgeOfCrate(const FramePixels& frame, Vec2 centre) {
    int x = static_cast<int>(centre.x);
    while (x < frame.width && !Near(frame.At(x, static_cast<int>(centre.y)), kSky)) ++x;
    return static_cast<float>(x);
  }

  // Presses and lets go at a screen point through the X server, as a mouse would.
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

  DesktopBackend* desktop = nullptr;
  std::unique_ptr<GameFixture> game;
};

TEST_F(DesktopGame, TheScreenShowsTheSkyTheTargetAndTheSlider) {
  const FramePixels frame = Frame();
  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 960);

  EXPECT_TRUE(Shows(
      frame, {30, 480}, [](Vec3 c) { return Near(c, kSky); }, "the sky"));
  EXPECT_TRUE(Shows(
      frame, game->ScreenPointOf("Crate"),
      [](Vec3 c) { return !Near(c, kSky, 0.1f) && Brightness(c) > 0.3f; }, "the lit crate"));
  const Rect slider = ScreenRectOf("TimeSlider");
  EXPECT_GT(slider.size().x, 200.0f);
  EXPECT_TRUE(Shows(
      frame, {slider.min.x + slider.size().x * 0.8f, slider.center().y},
      [](Vec3 c) { return Brightness(c) < 0.35f; }, "the slider's dark track"));
}

TEST_F(DesktopGame, AFindThroughTheWindowOutlinesTheTargetAndShowsTheResult) {
  const Vec2 crate = game->ScreenPointOf("Crate");
  const float edgeBefore = RightEdgeOfCrate(Frame(), crate);
  Outline* outline = game->TargetObject("Crate").GetComponent<Outline>();
  ASSERT_NE(outline, nullptr);
  ASSERT_FALSE(outline->enabled());

  ClickThroughTheWindow(crate);
  EXPECT_TRUE(outline->enabled()) << "the click reached the game as a tap on the crate";

  // The outline: the silhouette now reaches further right, in the
  // outline's warm colour just outside the crate.
  const FramePixels found = Frame();
  EXPECT_GT(RightEdgeOfCrate(found, crate), edgeBefore + 2.0f);
  EXPECT_TRUE(Shows(
      found, {edgeBefore + 2.0f, crate.y},
      [](Vec3 c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }, "the yellow outline"));

  // The only target found: the level is complete and the result panel fades in.
  game->Step(90);
  GameManager& manager = game->session().game();
  ASSERT_TRUE(manager.result->activeSelf());
  const FramePixels result = Frame();
  EXPECT_TRUE(Shows(
      result, {30, 480}, [](Vec3 c) { return Brightness(c) < 0.2f; },
      "the result panel's dark cover over the sky"));
  const Rect star = ScreenRectOf("Star1");
  EXPECT_TRUE(Shows(
      result, star.center(), [](Vec3 c) { return c.r > 0.7f && c.b < 0.4f; }, "a gold star"));
  // Nothing went wrong on the way, the outline pass's GL calls included.
  EXPECT_TRUE(game->errors.empty()) << game->errors.front();
}

}  // namespace
}  // namespace ts
