// Camera fitting: wider views on tall screens, the game's levels kept in
// width on narrow phones, and scaled or mirrored projections.
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include "control/camera_adjuster_3d.h"
#include "control/camera_scaler.h"
#include "control/player_controller.h"
#include "platform/render_state.h"
#include "support/engine_test.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::EngineTest;

// The last field is the angle expected after fitting, in degrees, for a camera that starts at 60.
struct ScreenCase {
  int width;
  int height;
  float fieldOfView;
};

// EngineTest already brings GoogleTest's Test base, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class TallScreens : public EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TallScreens, WidenThePerspectiveView) {
  backend.SetScreenSize({GetParam().width, GetParam().height});
  GameObject& object = engine->CreateGameObject("Camera");
  // While the object is inactive its components do not awake, so the adjuster first runs on a
  // camera that already has its 60 degrees.
  object.SetActive(false);
  object.AddComponent<Camera>().fieldOfView = 60.0f;
  object.AddComponent<CameraAdjuster3D>();
  object.SetActive(true);  // it acts when it awakes
  EXPECT_NEAR(object.GetComponent<Camera>()->fieldOfView, GetParam().fieldOfView, 1e-3f);
}

// The angle grows in proportion to how much taller than 16:9 the screen is. For 1080x2340 that is
// 60 × (2340 / 1080) / (16 / 9) = 73.125. A wider screen such as 1920x1080 is left at 60 and not
// narrowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TallScreens,
    ::testing::Values(ScreenCase{1080, 1920, 60.0f}, ScreenCase{1080, 2340, 73.125f},
                      ScreenCase{1080, 2400, 75.0f}, ScreenCase{750, 1334, 60.03f},
                      ScreenCase{1920, 1080, 60.0f}),
    [](const auto& info) {
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

struct LevelScreenCase {
  const char* name;
  bool isOrtho;
  ScreenSize screen;
  bool widened;
};

// TEST_P uses this fixture. The plain TEST of the same name further down does not: it builds its
// own game and has no parameter.
class LevelOnScreen : public ::testing::TestWithParam<LevelScreenCase> {};

testing::LevelSketch Dock(bool isOrtho) {
  auto level = testing::Sketch("Dock", {testing::Target("Crane", {0, 0, 0})});
  level.isOrtho = isOrtho;
  // The unit depends on the projection: half the visible height in world units for an orthographic
  // level, the vertical angle in degrees for a perspective one.
  level.camView = isOrtho ? 12.0f : 50.0f;
  return level;
}

float ViewOf(const Camera& camera) {
  return camera.orthographic ? camera.orthographicSize : camera.fieldOfView;
}

// The authored frame's left and right edges, at the level's plane, show on the screen.
void ExpectAuthoredWidthInView(const Camera& camera, const testing::LevelSketch& level,
                               ScreenSize screen) {
  // The parent holds the level's framing and the camera pans beneath it, so the authored frame is
  // measured from the parent.
  const Transform& rig = *camera.transform().parent();
  // Distance along the view direction to the plane through the world's origin, where the level
  // lies. A rig at (0, 0, -10) looking along +z has a depth of 10.
  const float depth = glm::dot(-rig.position(), rig.forward());
  const float halfHeight =
      level.isOrtho ? level.camView : depth * std::tan(glm::radians(level.camView) * 0.5f);
  const Vec3 middle = rig.position() + rig.forward() * depth;
  for (const float side : {-1.0f, 1.0f}) {
    // The half width is 9/16 of the half height: 12 gives 6.75. The factor 0.99 moves the tested
    // point to about 6.68, just inside the edge, so rounding cannot push it off the screen.
    const Vec3 edge = middle + rig.right() * (side * 0.99f * halfHeight * 9.0f / 16.0f);
    const float x = camera.WorldToScreenPoint(edge).x;
    EXPECT_GE(x, 0.0f) << side;
    EXPECT_LE(x, static_cast<float>(screen.width)) << side;
  }
}

// The game's camera keeps each level's authored width (what a 9:16 screen
// shows) in view on narrower screens, and its zoom range starts from there.
TEST_P(LevelOnScreen, ShowsTheAuthoredWidth) {
  const auto level = Dock(GetParam().isOrtho);
  testing::GameFixture game({level});
  game.session().headless().SetScreenSize(GetParam().screen);
  game.Start();
  game.Step(2);
  const Camera& camera = *Camera::main(game.engine());
  const float view = ViewOf(camera);
  if (GetParam().widened) {
    // An orthographic half width of 6.75 on a 390x844 screen needs a size of about 6.75 × 844 /
    // 390 = 14.6, more than the authored 12.
    EXPECT_GT(view, level.camView);
  } else {
    EXPECT_EQ(view, level.camView);  // framed for this screen already
  }
  const PlayerController& controller = game.session().controller();
  // The zoom range hangs on the fitted view, not the authored one. Otherwise the first pinch would
  // clamp a widened view back and cut off the level's sides.
  EXPECT_EQ(controller.viewMax, view);
  EXPECT_EQ(controller.view, view);
  EXPECT_EQ(controller.viewMin, view * 0.5f);
  ExpectAuthoredWidthInView(camera, level, GetParam().screen);
}

TEST(LevelOnScreen, IsFittedAgainWhenTheScreenTurnsNarrower) {
  const auto level = Dock(false);
  testing::GameFixture game({level});
  game.session().headless().SetScreenSize({540, 960});
  game.Start();
  game.Step(2);
  PlayerController& controller = game.session().controller();
  Camera& camera = *controller.mainCam;
  // Controller and camera are set together, as a pinch would leave them, so the resize meets a
  // consistent zoomed state.
  controller.view = controller.viewMin;  // the player zoomed in
  camera.fieldOfView = controller.view;
  game.session().headless().SetScreenSize({1080, 1920});  // bigger, the same shape
  game.Step();
  EXPECT_EQ(controller.view, controller.viewMin);  // the zoom stays

  camera.transform().SetLocalPosition(Vec3(2, 1, 0));  // and panned
  const ScreenSize phone{390, 844};
  // A change of shape refits the level: zoom and pan are given up, because the old range no longer
  // matches the new screen.
  game.session().headless().SetScreenSize(phone);
  game.Step();
  EXPECT_GT(camera.fieldOfView, level.camView);
  EXPECT_EQ(controller.view, camera.fieldOfView);  // at the widest view again
  EXPECT_EQ(controller.viewMax, camera.fieldOfView);
  EXPECT_EQ(camera.transform().localPosition(), Vec3(0.0f));
  ExpectAuthoredWidthInView(camera, level, phone);

  game.session().headless().SetScreenSize({540, 960});
  game.Step();
  // Exact equality shows that the fit starts from the level's own view each time. Widening the
  // current view step by step would not come back to 50.
  EXPECT_EQ(camera.fieldOfView, level.camView);
  EXPECT_TRUE(controller.isControl);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// What decides is width over height against 9/16 = 0.5625: 390x844 is 0.46 and gets widened,
// 768x1024 is 0.75 and already shows the whole width.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelOnScreen,
    ::testing::Values(LevelScreenCase{"OrthographicOnANarrowPhone", true, {390, 844}, true},
                      LevelScreenCase{"PerspectiveOnANarrowPhone", false, {390, 844}, true},
                      LevelScreenCase{"OrthographicAt9By16", true, {540, 960}, false},
                      LevelScreenCase{"PerspectiveAt9By16", false, {540, 960}, false},
                      LevelScreenCase{"PerspectiveOnAWiderTablet", false, {768, 1024}, false}),
    [](const auto& info) { return info.param.name; });

struct ScaleCase {
  const char* name;
  Vec3 scale;
  bool inverted;
};

class Scaler : public EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

// Notes the culling switch while the camera renders (after the scaler's hook).
class CullingProbe final : public Component {
 public:
  // Borrowed from the test, which must set it before the first frame renders and keep the flag
  // alive while the engine steps.
  bool* seen = nullptr;
  void OnPreRender() override { *seen = engine().Context<RenderState>().invertCulling; }
};

TEST_P(Scaler, ScalesTheProjectionAndInvertsCullingForMirrors) {
  GameObject& object = engine->CreateGameObject("Camera");
  Camera& camera = object.AddComponent<Camera>();
  object.AddComponent<CameraScaler>().scale = GetParam().scale;
  bool invertedWhileRendering = false;
  object.AddComponent<CullingProbe>().seen = &invertedWhileRendering;
  Step(2);
  // Brings back the plain projection, to build the expected matrix from. The scaler has already
  // run for two frames, so the check after the next step also shows that the scale does not pile
  // up: -1 applied twice would cancel the mirror.
  camera.ResetProjectionMatrix();
  const Mat4 expected = camera.projectionMatrix() * glm::scale(Mat4(1.0f), GetParam().scale);
  Step();
  EXPECT_EQ(camera.projectionMatrix(), expected);
  EXPECT_EQ(invertedWhileRendering, GetParam().inverted);
  EXPECT_FALSE(engine->Context<RenderState>().invertCulling);  // off after rendering
}

// Culling flips when the product of the three factors is negative. One mirrored axis gives -1 and
// flips, two give 1, which is a half turn and does not, and a zero factor gives 0 and does not
// either.
INSTANTIATE_TEST_SUITE_P(Cases, Scaler,
                         ::testing::Values(ScaleCase{"Identity", Vec3(1, 1, 1), false},
                                           ScaleCase{"MirrorX", Vec3(-1, 1, 1), true},
                                           ScaleCase{"TurnedHalfWay", Vec3(-1, -1, 1), false},
                                           ScaleCase{"Flat", Vec3(0, 1, 1), false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
