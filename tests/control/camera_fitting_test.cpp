// Camera fitting: wider views on tall screens, and scaled or mirrored projections.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "control/camera_adjuster_3d.h"
#include "control/camera_scaler.h"
#include "platform/render_state.h"
#include "support/engine_test.h"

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

INSTANTIATE_TEST_SUITE_P(Cases, TallScreens,
                         ::testing::Values(ScreenCase{1080, 1920, 60.0f}, ScreenCase{1080, 2340, 73.125f},
                                           ScreenCase{1080, 2400, 75.0f}, ScreenCase{750, 1334, 60.03f},
                                           ScreenCase{1920, 1080, 60.0f}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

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
