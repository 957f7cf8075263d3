// The target pictures' camera: whatever the view direction, the object ends
// up centred, spanning the asked share of the picture, between the clip planes.
#include "pictures/picture_framing.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "support/engine_test.h"

namespace ts {
namespace {

// The three low bits of the index pick the side on x, y and z. Corner 5 (binary 101) of a box of
// size (1, 2, 1) at the origin is (0.5, -1, 0.5).
std::vector<Vec3> BoxCorners(Vec3 centre, Vec3 size) {
  std::vector<Vec3> corners;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                    (corner & 4) ? 0.5f : -0.5f);
    corners.push_back(centre + unit * size);
  }
  return corners;
}

struct FramingCase {
  std::string name;
  ScreenSize screen;
  Vec3 camRot;
  std::vector<Vec3> points;
};

void PrintTo(const FramingCase& c, std::ostream* out) {
  *out << c.name;
}

class PictureFraming : public testing::EngineTest,
                       public ::testing::WithParamInterface<FramingCase> {};

// The fit is judged by projecting every point through a real Camera, so a mistake in the fit's own
// arithmetic cannot hide in the check.
TEST_P(PictureFraming, CentresAndFillsTheAskedShare) {
  const FramingCase& c = GetParam();
  // The camera takes its aspect from the screen, so the screen must have the proportions given to
  // the fit; with others the measured shares would be off.
  backend.SetScreenSize(c.screen);
  Camera& camera = engine->CreateGameObject("Camera").AddComponent<Camera>();
  const float aspect = static_cast<float>(c.screen.width) / static_cast<float>(c.screen.height);
  const auto fitted = FitPictureCamera(c.points, QuatFromEulerDegrees(c.camRot), 0.8f, aspect);
  ASSERT_TRUE(fitted.has_value());
  camera.orthographic = true;
  camera.orthographicSize = fitted->orthographicSize;
  camera.nearClipPlane = fitted->nearClipPlane;
  camera.farClipPlane = fitted->farClipPlane;
  camera.transform().SetPosition(fitted->position);
  camera.transform().SetRotation(fitted->rotation);

  // The bounds start inverted, so that the first point replaces both.
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (const Vec3& point : c.points) {
    const Vec3 screen = camera.WorldToScreenPoint(point);
    // The z of a screen point is its distance in front of the camera in world units, which makes
    // it comparable with the clip planes directly.
    EXPECT_GT(screen.z, camera.nearClipPlane) << "in front of the near plane";
    EXPECT_LT(screen.z, camera.farClipPlane) << "beyond the far plane";
    low = glm::min(low, Vec2(screen));
    high = glm::max(high, Vec2(screen));
  }
  const Vec2 pixels(static_cast<float>(c.screen.width), static_cast<float>(c.screen.height));
  const Vec2 middle = (low + high) * 0.5f;
  EXPECT_NEAR(middle.x, pixels.x * 0.5f, 0.01f * pixels.x);
  EXPECT_NEAR(middle.y, pixels.y * 0.5f, 0.01f * pixels.y);
  const Vec2 share = (high - low) / pixels;
  // Only the tighter side reaches the asked share. In WidePictureLimitedByHeight the box tilted by
  // 45 degrees is about 2.12 high and 1 wide: it spans 0.8 of the 256 pixels of height, but only
  // about 0.19 of the 512 of width.
  EXPECT_NEAR(std::max(share.x, share.y), 0.8f, 0.005f) << "the tighter side spans 80%";
  EXPECT_LE(std::min(share.x, share.y), 0.805f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, PictureFraming,
    ::testing::Values(
        FramingCase{"CubeFromTheFront", {256, 256}, {0, 0, 0}, BoxCorners({0, 0, 0}, {1, 1, 1})},
        FramingCase{
            "TallBoxFromALevelCamera", {256, 256}, {45, 0, 0}, BoxCorners({5, 2, -3}, {1, 3, 1})},
        FramingCase{"FlatSlabTurnedAround",
                    {256, 256},
                    {30, 120, 0},
                    BoxCorners({-8, 0.5f, 12}, {4, 0.05f, 1})},
        FramingCase{
            "WidePictureLimitedByHeight", {512, 256}, {45, 0, 0}, BoxCorners({0, 0, 0}, {1, 2, 1})},
        FramingCase{"TallPictureLimitedByWidth",
                    {256, 512},
                    {10, -40, 0},
                    BoxCorners({3, 3, 3}, {6, 1, 1})}),
    [](const ::testing::TestParamInfo<FramingCase>& info) { return info.param.name; });

// A single point has no extent, so a view sized from the extent alone would be zero high and could
// not be projected; the fit must still give a positive size.
TEST(PictureFramingLimits, NothingForNoPointsAndASmallViewForOne) {
  EXPECT_FALSE(FitPictureCamera({}, kIdentityRotation, 0.8f).has_value());
  const Vec3 point(1, 2, 3);
  const auto fitted = FitPictureCamera(std::vector<Vec3>{point}, kIdentityRotation, 0.8f);
  ASSERT_TRUE(fitted.has_value());
  EXPECT_GT(fitted->orthographicSize, 0.0f);
  EXPECT_FLOAT_EQ(fitted->position.x, point.x);
  EXPECT_FLOAT_EQ(fitted->position.y, point.y);
  // With the identity rotation the camera looks along +z, so standing in front of the point means
  // a smaller z.
  EXPECT_LT(fitted->position.z, point.z);
}

}  // namespace
}  // namespace ts
