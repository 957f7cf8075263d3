// Camera: the aspect, the derived and overridden matrices, rays through screen
// points, world points on the screen, and finding the main camera.
#include <ostream>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/expect_near.h"

namespace ts {
namespace {

using testing::EngineTest;
using testing::ExpectNear;

// The default screen is 1080 x 1920 (aspect 0.5625). A view 5 high each side
// is then 2.8125 wide each side; tan(30 degrees) = 0.57735.
constexpr Vec3 kCentre(540, 960, 0);
// Pixels count from the bottom left corner with y upwards, so the top of the screen is y = 1920.
constexpr Vec3 kBottomLeft(0, 0, 0);
constexpr Vec3 kBottomRight(1080, 0, 0);
constexpr Vec3 kTopCentre(540, 1920, 0);
constexpr Vec3 kTopRight(1080, 1920, 7);  // z is ignored

class CameraTest : public EngineTest {
 protected:
  // Only the projection kind is set here; the expected numbers in the tests rest on the camera's
  // defaults: a 60 degree vertical field of view, an orthographic size of 5, and clip planes at
  // 0.3 and 1000. Changing a default means working those numbers out again.
  Camera& MakeCamera(bool orthographic, Transform* parent = nullptr) {
    GameObject& object = engine->CreateGameObject("Camera", parent);
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = orthographic;
    return camera;
  }
};

// --- aspect

struct AspectCase {
  ScreenSize screen;
  float aspect;
};

void PrintTo(const AspectCase& c, std::ostream* out) {
  *out << c.screen.width << "x" << c.screen.height;
}

class CameraAspect : public CameraTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(CameraAspect, FollowsTheScreenAndShapesBothProjections) {
  const AspectCase& c = GetParam();
  backend.SetScreenSize(c.screen);
  Camera& perspective = MakeCamera(false);
  Camera& orthographic = MakeCamera(true);
  EXPECT_FLOAT_EQ(perspective.aspect(), c.aspect);
  // A square in view space stays square on the screen: x is squeezed by the aspect.
  const Mat4 p = perspective.projectionMatrix();
  // Elements [0][0] and [1][1] scale x and y. At 60 degrees y is scaled by 1 / tan(30 degrees) =
  // 1.732, and on the 0.5625 screen x by 1.732 / 0.5625 = 3.079.
  EXPECT_NEAR(p[0][0] * c.aspect, p[1][1], 1e-5f);
  const Mat4 o = orthographic.projectionMatrix();
  EXPECT_NEAR(o[0][0] * c.aspect, o[1][1], 1e-5f);
  // The orthographic size is half the height of the view, so a size of 5 scales y by 0.2.
  EXPECT_NEAR(o[1][1], 1.0f / orthographic.orthographicSize, 1e-6f);
}

// A screen of no size counts as square, which keeps the division by its height out of the
// matrices.
INSTANTIATE_TEST_SUITE_P(Screens, CameraAspect,
                         ::testing::Values(AspectCase{{1080, 1920}, 0.5625f},
                                           AspectCase{{1920, 1080}, 1920.0f / 1080.0f},
                                           AspectCase{{1080, 2340}, 1080.0f / 2340.0f},
                                           AspectCase{{0, 0}, 1.0f}));

// --- rays through screen points

struct RayCase {
  std::string label;
  bool orthographic;
  Vec3 pixel;
  Vec3 origin;
  Vec3 direction;
};

void PrintTo(const RayCase& c, std::ostream* out) {
  *out << c.label;
}

class ScreenPointRays : public CameraTest, public ::testing::WithParamInterface<RayCase> {};

// A camera at the world's origin looking along +z, near plane 0.3.
TEST_P(ScreenPointRays, StartOnTheNearPlaneAndGoThroughThePoint) {
  const RayCase& c = GetParam();
  const Ray ray = MakeCamera(c.orthographic).ScreenPointToRay(c.pixel);
  // The ray starts on the near plane, not at the camera, so a hit distance measured along it is
  // shorter than the distance from the camera.
  ExpectNear(ray.origin, c.origin);
  ExpectNear(ray.direction, c.direction);
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
}

// In perspective both origin and direction depend on the pixel. At the bottom left the origin is
// 0.3 * 0.57735 = 0.173205 down and 0.5625 of that, 0.097428, to the left; the direction is
// (-0.32476, -0.57735, 1) divided by its length, 1.1995. In an orthographic view only the origin
// moves and the direction stays the camera's forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenPointRays,
    ::testing::Values(
        RayCase{"PerspectiveCentre", false, kCentre, {0, 0, 0.3f}, {0, 0, 1}},
        RayCase{"PerspectiveTopEdge",
                false,
                kTopCentre,
                {0, 0.173205f, 0.3f},
                {0, 0.5f, 0.866025f}},  // half the 60 degree field of view up
        RayCase{"PerspectiveBottomLeft",
                false,
                kBottomLeft,
                {-0.097428f, -0.173205f, 0.3f},
                {-0.270746f, -0.481325f, 0.833680f}},
        RayCase{"PerspectiveTopRight",
                false,
                kTopRight,
                {0.097428f, 0.173205f, 0.3f},
                {0.270746f, 0.481325f, 0.833680f}},
        RayCase{"OrthographicCentre", true, kCentre, {0, 0, 0.3f}, {0, 0, 1}},
        RayCase{"OrthographicBottomLeft", true, kBottomLeft, {-2.8125f, -5, 0.3f}, {0, 0, 1}},
        RayCase{"OrthographicBottomRight", true, kBottomRight, {2.8125f, -5, 0.3f}, {0, 0, 1}},
        RayCase{"OrthographicTopRight", true, kTopRight, {2.8125f, 5, 0.3f}, {0, 0, 1}}),
    [](const auto& info) { return info.param.label; });

TEST_F(CameraTest, RaysFollowThePoseButNotTheScaleOfTheCamera) {
  // Turned to look along +x (right is -z) and tilted 30 degrees down; the
  // rig's scale moves the camera but must not stretch its view.
  GameObject& rig = engine->CreateGameObject("Rig");
  rig.transform().SetPosition(Vec3(10, 0, 0));
  rig.transform().SetEulerAngles(Vec3(0, 90, 0));
  rig.transform().SetLocalScale(Vec3(2.0f));
  Camera& orthographic = MakeCamera(true, &rig.transform());
  orthographic.transform().SetLocalPosition(Vec3(0, 0, -1));  // 2 units behind the rig
  Camera& perspective = MakeCamera(false, &rig.transform());
  perspective.transform().SetLocalEulerAngles(Vec3(30, 0, 0));

  // The camera stands at x = 10 - 2 = 8, and the near plane adds 0.3. The corner is still 5 up and
  // 2.8125 to the right, which is -z here; a view stretched by the rig's scale of 2 would give 10
  // and 5.625.
  const Ray corner = orthographic.ScreenPointToRay(kTopRight);
  ExpectNear(corner.origin, Vec3(8.3f, 5, -2.8125f));
  ExpectNear(corner.direction, Vec3(1, 0, 0));

  const Ray centre = perspective.ScreenPointToRay(kCentre);
  const Vec3 down30(0.866025f, -0.5f, 0);
  // The near distance is not scaled by the rig either: the ray starts 0.3 along the tilted
  // forward, not 0.6.
  ExpectNear(centre.origin, Vec3(10, 0, 0) + down30 * 0.3f);
  ExpectNear(centre.direction, down30);
  ExpectNoErrors();
}

// --- world points on the screen

struct ScreenPointCase {
  std::string label;
  bool orthographic;
  Vec3 world;
  Vec3 screen;
};

void PrintTo(const ScreenPointCase& c, std::ostream* out) {
  *out << c.label;
}

class WorldToScreen : public CameraTest, public ::testing::WithParamInterface<ScreenPointCase> {};

TEST_P(WorldToScreen, GivesPixelsAndTheDistanceInFront) {
  const ScreenPointCase& c = GetParam();
  ExpectNear(MakeCamera(c.orthographic).WorldToScreenPoint(c.world), c.screen, 1e-2f);
}

// At a distance of 10 the perspective view reaches 5.773503 up and 3.247595 to the right, which is
// the top right corner. At 20 it is twice as wide, so the same x lies halfway from the centre to
// the edge: 540 + 270 = 810. A point behind the camera is told by its negative z, as x and y alone
// look ordinary.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldToScreen,
    ::testing::Values(
        ScreenPointCase{"PerspectiveCentre", false, {0, 0, 10}, {540, 960, 10}},
        ScreenPointCase{"PerspectiveTopRight", false, {3.247595f, 5.773503f, 10}, {1080, 1920, 10}},
        ScreenPointCase{
            "PerspectiveFartherIsNearerTheCentre", false, {3.247595f, 0, 20}, {810, 960, 20}},
        ScreenPointCase{"OrthographicBottomRight", true, {2.8125f, -5, 7}, {1080, 0, 7}},
        ScreenPointCase{"OrthographicDepthDoesNotMove", true, {2.8125f, -5, 700}, {1080, 0, 700}},
        ScreenPointCase{"OrthographicBehind", true, {0, 0, -4}, {540, 960, -4}}),
    [](const auto& info) { return info.param.label; });

TEST_F(CameraTest, ScreenPointsSurviveARoundTripThroughTheWorld) {
  // The cameras are children of the rig with no offset of their own, so the rig's position and
  // forward stand for theirs in the depth check.
  GameObject& rig = engine->CreateGameObject("Rig");
  rig.transform().SetPosition(Vec3(3, 4, -5));
  rig.transform().SetEulerAngles(Vec3(35, 120, 10));
  const Vec3 pixels[] = {kCentre, kBottomLeft, kTopRight, Vec3(100, 1500, 0)};
  for (bool orthographic : {false, true}) {
    Camera& camera = MakeCamera(orthographic, &rig.transform());
    for (const Vec3 pixel : pixels) {
      for (const float along : {0.0f, 5.0f, 250.0f}) {
        SCOPED_TRACE(::testing::Message()
                     << (orthographic ? "orthographic" : "perspective") << " pixel " << pixel.x
                     << "," << pixel.y << " along " << along);
        const Ray ray = camera.ScreenPointToRay(pixel);
        const Vec3 world = ray.GetPoint(along);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.x, pixel.x, 0.05f);
        EXPECT_NEAR(screen.y, pixel.y, 0.05f);
        // The depth is measured along the camera's forward, not along the ray. In perspective, 5
        // units along the bottom left ray add only 5 * 0.83368 = 4.168 to the 0.3 of the near
        // plane.
        EXPECT_NEAR(screen.z,
                    glm::dot(world - rig.transform().position(), rig.transform().forward()), 1e-3f);
      }
    }
  }
}

// --- matrices

TEST_F(CameraTest, CameraSpaceLooksDownMinusZAndDepthIsOpenGLs) {
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    Camera& camera = MakeCamera(orthographic);
    camera.transform().SetPosition(Vec3(1, 2, 3));
    camera.transform().SetEulerAngles(Vec3(0, 90, 0));  // forward +x, right -z
    // The world has +z ahead for an unturned camera, while camera space has it behind. The view
    // matrix therefore flips z, and the point 5 units ahead comes out at z = -5.
    const Mat4 view = camera.worldToCameraMatrix();
    ExpectNear(Vec3(view * Vec4(6, 2, 3, 1)), Vec3(0, 0, -5));  // in front
    ExpectNear(Vec3(view * Vec4(1, 2, 1, 1)), Vec3(2, 0, 0));   // to the right
    ExpectNear(Vec3(view * Vec4(1, 5, 3, 1)), Vec3(0, 3, 0));   // above

    const Mat4 viewToClip = camera.projectionMatrix() * view;
    // The division by w matters for the perspective camera; in the orthographic case w is 1. The
    // planes lie at x = 1 + 0.3 and x = 1 + 1000.
    auto depth = [&viewToClip](Vec3 world) {
      const Vec4 clip = viewToClip * Vec4(world, 1);
      return clip.z / clip.w;
    };
    EXPECT_NEAR(depth(Vec3(1.3f, 2, 3)), -1.0f, 1e-3f);  // near plane
    EXPECT_NEAR(depth(Vec3(1001, 2, 3)), 1.0f, 1e-3f);   // far plane
  }
}

TEST_F(CameraTest, AnOverriddenProjectionHoldsUntilReset) {
  Camera& camera = MakeCamera(false);
  // The mirroring stands on the right of the product, so it acts on camera space before the
  // projection. Rays use the inverse of the same matrix, which is why both directions are checked
  // below.
  const Mat4 mirrored = camera.projectionMatrix() * glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));
  camera.SetProjectionMatrix(mirrored);
  camera.fieldOfView = 90.0f;  // ignored while overridden
  EXPECT_EQ(camera.projectionMatrix(), mirrored);
  // The left of the screen now shows the right of the view, and the other way round.
  ExpectNear(camera.ScreenPointToRay(kBottomLeft).direction,
             Vec3(0.270746f, -0.481325f, 0.833680f));
  ExpectNear(camera.WorldToScreenPoint(Vec3(-3.247595f, 5.773503f, 10)), Vec3(1080, 1920, 10),
             1e-2f);

  // The field of view set during the override was kept, so the reset brings a projection built
  // from 90 degrees and the current screen.
  camera.ResetProjectionMatrix();
  backend.SetScreenSize({1920, 1080});
  // Half of the new 90 degrees up, and 45 degrees widened by the new aspect to the right.
  ExpectNear(camera.ScreenPointToRay(Vec3(960, 1080, 0)).direction, Vec3(0, 0.707107f, 0.707107f));
  // The right edge is tan(45 degrees) * 1920 / 1080 = 1.7778 to the side for each unit ahead;
  // (1.7778, 0, 1) brought to length 1 is the expected direction.
  ExpectNear(camera.ScreenPointToRay(Vec3(1920, 540, 0)).direction, Vec3(0.871576f, 0, 0.490261f));
}

TEST_F(CameraTest, AnOverriddenWorldToCameraMatrixHoldsUntilReset) {
  Camera& camera = MakeCamera(true);
  camera.transform().SetPosition(Vec3(0, 0, -10));
  // The view of a camera standing at (5, 0, 0) and looking along +z.
  const Mat4 elsewhere = glm::translate(Mat4(1.0f), Vec3(-5, 0, 0));
  // The scale turns z round because camera space looks down -z: the world point (5, 0, 20) moves
  // to (0, 0, 20) and then to (0, 0, -20), which is 20 in front.
  const Mat4 overridden = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * elsewhere;
  camera.SetWorldToCameraMatrix(overridden);
  camera.transform().SetPosition(Vec3(0, 7, 0));  // ignored while overridden
  EXPECT_EQ(camera.worldToCameraMatrix(), overridden);
  ExpectNear(camera.ScreenPointToRay(kCentre).origin, Vec3(5, 0, 0.3f));
  ExpectNear(camera.WorldToScreenPoint(Vec3(5, 0, 20)), Vec3(540, 960, 20), 1e-2f);

  camera.ResetWorldToCameraMatrix();
  // The position set during the override was stored, not lost, and counts again from here.
  ExpectNear(camera.ScreenPointToRay(kCentre).origin, Vec3(0, 7, 0.3f));
}

// --- main camera

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(*engine), nullptr);
  // The untagged camera is made first, so taking the first camera without looking at the tag would
  // fail here.
  MakeCamera(false);  // untagged
  Camera& disabled = MakeCamera(false);
  Camera& inactive = MakeCamera(false);
  Camera& first = MakeCamera(false);
  Camera& second = MakeCamera(false);
  for (Camera* tagged : {&disabled, &inactive, &first, &second}) {
    tagged->gameObject().SetTag("MainCamera");
  }
  disabled.SetEnabled(false);
  inactive.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(*engine), &first);

  // No frame is stepped between the destruction and the search, so a destroyed camera must stop
  // counting at once.
  engine->Destroy(first.gameObject());
  EXPECT_EQ(Camera::main(*engine), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::main(*engine), nullptr);
  // The answer follows the present state at each call: a camera passed over before is found once
  // it is enabled.
  disabled.SetEnabled(true);
  EXPECT_EQ(Camera::main(*engine), &disabled);
}

}  // namespace
}  // namespace ts
