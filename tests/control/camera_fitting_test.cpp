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

struct ScreenCase {
  int width;
  int height;
  float fieldOfView;
};

class TallScreens : public EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TallScreens, WidenThePerspectiveView) {
  backend.SetScreenSize({GetParam().width, GetParam().height});
  GameObject& object = engine->CreateGameObject("Camera");
  object.SetActive(false);
  object.AddComponent<Camera>().fieldOfView = 60.0f;
  object.AddComponent<CameraAdjuster3D>();
  object.SetActive(true);  // it acts when it awakes
  EXPECT_NEAR(object.GetComponent<Camera>()->fieldOfView, GetParam().fieldOfView, 1e-3f);
}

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

class LevelOnScreen : public ::testing::TestWithParam<LevelScreenCase> {};

// The game's camera keeps each level's authored width (what a 9:16 screen
// shows) in view on narrower screens, and its zoom range starts from there.
TEST_P(LevelOnScreen, ShowsTheAuthoredWidth) {
  auto level = testing::Sketch("Dock", {testing::Target("Crane", {0, 0, 0})});
  level.isOrtho = GetParam().isOrtho;
  level.camView = GetParam().isOrtho ? 12.0f : 50.0f;
  testing::GameFixture game({level});
  game.session().headless().SetScreenSize(GetParam().screen);
  game.Start();
  game.Step(2);
  Camera& camera = *Camera::main(game.engine());
  const float view = GetParam().isOrtho ? camera.orthographicSize : camera.fieldOfView;
  if (GetParam().widened) {
    EXPECT_GT(view, level.camView);
  } else {
    EXPECT_EQ(view, level.camView);  // framed for this screen already
  }
  const PlayerController& controller = game.session().controller();
  EXPECT_EQ(controller.viewMax, view);
  EXPECT_EQ(controller.view, view);
  EXPECT_EQ(controller.viewMin, view * 0.5f);

  // The authored frame's left and right edges, at the level's plane.
  const Transform& rig = *camera.transform().parent();
  const float depth = glm::dot(-rig.position(), rig.forward());
  const float halfHeight =
      GetParam().isOrtho ? level.camView : depth * std::tan(glm::radians(level.camView) * 0.5f);
  const Vec3 middle = rig.position() + rig.forward() * depth;
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 edge = middle + rig.right() * (side * 0.99f * halfHeight * 9.0f / 16.0f);
    const float x = camera.WorldToScreenPoint(edge).x;
    EXPECT_GE(x, 0.0f) << side;
    EXPECT_LE(x, static_cast<float>(GetParam().screen.width)) << side;
  }
}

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
  camera.ResetProjectionMatrix();
  const Mat4 expected = camera.projectionMatrix() * glm::scale(Mat4(1.0f), GetParam().scale);
  Step();
  EXPECT_EQ(camera.projectionMatrix(), expected);
  EXPECT_EQ(invertedWhileRendering, GetParam().inverted);
  EXPECT_FALSE(engine->Context<RenderState>().invertCulling);  // off after rendering
}

INSTANTIATE_TEST_SUITE_P(Cases, Scaler,
                         ::testing::Values(ScaleCase{"Identity", Vec3(1, 1, 1), false},
                                           ScaleCase{"MirrorX", Vec3(-1, 1, 1), true},
                                           ScaleCase{"TurnedHalfWay", Vec3(-1, -1, 1), false},
                                           ScaleCase{"Flat", Vec3(0, 1, 1), false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
