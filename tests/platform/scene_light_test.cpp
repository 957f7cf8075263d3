// SceneLight: which light and sky a frame is drawn in: the standing light of
// the "Light" object and the camera without a Lighting, the level's Lighting
// (and its sun) with one, and what counts as having one.
#include "platform/scene_light.h"

#include <ostream>

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/lighting.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using testing::EngineTest;

// Compares component by component with a small tolerance, since normalized directions and colour
// products need not come out bit for bit equal. The index in the message tells which component was
// off.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " " << i;
}

// The game scene's parts that light a frame: a camera with its own
// background and the light object, turned.
class SceneLights : public EngineTest {
 protected:
  SceneLights() {
    camera = &engine->CreateGameObject("Main Camera").AddComponent<Camera>();
    // Differs from the default sky of a Lighting, so the tests can tell which of the two a frame's
    // sky came from.
    camera->backgroundColor = Vec4(0.3f, 0.4f, 0.5f, 1.0f);
    light = &engine->CreateGameObject("Light");
    light->SetTag("Light");
    light->transform().SetEulerAngles(Vec3(50, -30, 0));
    level = &engine->CreateGameObject("Level");
  }

  // Worked out anew on each call, so it follows the light object's present rotation. The light
  // must still exist when this is called.
  Vec3 LightForward() const { return glm::normalize(light->transform().forward()); }

  Camera* camera = nullptr;
  GameObject* light = nullptr;
  GameObject* level = nullptr;
};

TEST_F(SceneLights, WithoutALightingTheStandingLightAndTheCamerasSky) {
  const SceneLight seen = SceneLightOf(*engine, *camera);
  ExpectNear(seen.forward, LightForward(), "forward");
  // Exactly the shares the renderer always used: 0.35 ambient, the rest direct.
  EXPECT_EQ(seen.ambient, Vec3(0.35f));
  // Written as a subtraction because the comparison is exact, and 0.65f may differ from it in the
  // last bit.
  EXPECT_EQ(seen.direct, Vec3(1.0f - 0.35f));
  EXPECT_EQ(seen.sky, camera->backgroundColor);
}

TEST_F(SceneLights, WithoutALightObjectTheLightComesFromAbove) {
  engine->Destroy(*light);
  // A frame passes so that the destroyed object is gone before the light is looked up.
  Step();
  const SceneLight seen = SceneLightOf(*engine, *camera);
  ExpectNear(seen.forward, DefaultLightForward(), "forward");
  // Pins the direction itself: comparing with DefaultLightForward alone would still pass if that
  // function pointed upwards.
  EXPECT_LT(seen.forward.y, -0.8f);
}

TEST_F(SceneLights, ALightingWithItsDefaultsLightsAsTheStandingLight) {
  level->AddComponent<Lighting>();
  const SceneLight seen = SceneLightOf(*engine, *camera);
  EXPECT_EQ(seen.ambient, Vec3(0.35f));
  EXPECT_EQ(seen.direct, Vec3(1.0f - 0.35f));
  // The camera's own background is no longer used, even though this Lighting had no field set.
  EXPECT_EQ(seen.sky, Vec4(0.55f, 0.72f, 0.86f, 1.0f));  // the default camera's sky
  ExpectNear(seen.forward, LightForward(), "forward");
}

TEST_F(SceneLights, ALevelsLightingGivesTheColoursTheSkyAndWithASunTheDirection) {
  GameObject& sun = engine->CreateGameObject("Sun", &level->transform());
  sun.transform().SetEulerAngles(Vec3(10, 90, 0));  // low, from the west
  auto& lighting = level->AddComponent<Lighting>();
  lighting.lightColor = Vec3(1.0f, 0.5f, 0.25f);
  lighting.lightIntensity = 0.4f;
  lighting.ambientColor = Vec3(0.1f, 0.1f, 0.3f);
  lighting.skyColor = Vec3(0.05f, 0.05f, 0.2f);

  SceneLight seen = SceneLightOf(*engine, *camera);
  // Direct light is colour times intensity: 1.0, 0.5 and 0.25 times 0.4 give 0.4, 0.2 and 0.1. The
  // ambient colour checked next is not scaled by the intensity.
  ExpectNear(seen.direct, Vec3(0.4f, 0.2f, 0.1f), "direct");
  EXPECT_EQ(seen.ambient, Vec3(0.1f, 0.1f, 0.3f));
  EXPECT_EQ(seen.sky, Vec4(0.05f, 0.05f, 0.2f, 1.0f));
  ExpectNear(seen.forward, LightForward(), "forward without a sun");

  // The child named "Sun" had no effect until now; only this field makes an object the sun.
  lighting.sun = &sun;
  seen = SceneLightOf(*engine, *camera);
  ExpectNear(seen.forward, glm::normalize(sun.transform().forward()), "forward of the sun");
  // With a pitch of 10 and a yaw of 90 degrees, x is the cosine of 10 degrees, about 0.98.
  EXPECT_GT(seen.forward.x, 0.9f);

  // The sun field is not cleared by hand, so the lookup has to treat a destroyed sun as no sun and
  // fall back to the light object.
  engine->Destroy(sun);
  Step();
  ExpectNear(SceneLightOf(*engine, *camera).forward, LightForward(), "forward, sun gone");
}

enum class Off { kDisabled, kObjectInactive, kParentInactive, kDestroyed };

struct OffCase {
  const char* name;
  Off off;
};

void PrintTo(const OffCase& c, std::ostream* out) {
  *out << c.name;
}

class LightingSwitchedOff : public SceneLights, public ::testing::WithParamInterface<OffCase> {};

// A level being torn down, or a Lighting switched off, leaves the standing
// light, never a half-dark scene.
TEST_P(LightingSwitchedOff, LeavesTheStandingLight) {
  // The Lighting sits on a child of the level, so that the level can be switched off while the
  // holder itself stays active.
  GameObject& holder = engine->CreateGameObject("Evening", &level->transform());
  auto& lighting = holder.AddComponent<Lighting>();
  // Black matches neither the standing ambient of 0.35 nor the camera's background, so a Lighting
  // that still counted would fail the checks below.
  lighting.ambientColor = Vec3(0.0f);
  lighting.skyColor = Vec3(0.0f);
  switch (GetParam().off) {
    case Off::kDisabled:
      lighting.SetEnabled(false);
      break;
    case Off::kObjectInactive:
      holder.SetActive(false);
      break;
    case Off::kParentInactive:
      level->SetActive(false);
      break;
    case Off::kDestroyed:
      // Removes only the component and leaves its object in place. This is the one case that steps
      // a frame; the other three have to show in the very next lookup.
      engine->Destroy(lighting);
      Step();
      break;
  }
  const SceneLight seen = SceneLightOf(*engine, *camera);
  EXPECT_EQ(seen.ambient, Vec3(0.35f));
  EXPECT_EQ(seen.sky, camera->backgroundColor);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightingSwitchedOff,
                         ::testing::Values(OffCase{"Disabled", Off::kDisabled},
                                           OffCase{"ObjectInactive", Off::kObjectInactive},
                                           OffCase{"ParentInactive", Off::kParentInactive},
                                           OffCase{"Destroyed", Off::kDestroyed}),
                         [](const auto& info) { return info.param.name; });

// Both objects are children of the level, and the one created first comes first in scene order.
TEST_F(SceneLights, TheFirstEnabledLightingInSceneOrderWins) {
  GameObject& first = engine->CreateGameObject("First", &level->transform());
  GameObject& second = engine->CreateGameObject("Second", &level->transform());
  first.AddComponent<Lighting>().skyColor = Vec3(0.1f);
  second.AddComponent<Lighting>().skyColor = Vec3(0.2f);
  EXPECT_EQ(SceneLightOf(*engine, *camera).sky, Vec4(Vec3(0.1f), 1.0f));
  // Switching off the winner passes the choice on to the next enabled Lighting, not straight to
  // the standing light.
  first.GetComponent<Lighting>()->SetEnabled(false);
  EXPECT_EQ(SceneLightOf(*engine, *camera).sky, Vec4(Vec3(0.2f), 1.0f));
}

}  // namespace
}  // namespace ts
