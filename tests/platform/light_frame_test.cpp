// The shadow map's volume is kept while everything fits and the light turns
// less than two degrees, so the shadows of still things need not be drawn again.
#include "platform/gl/light_frame.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

namespace ts {
namespace {

Vec3 TurnedBy(float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return glm::normalize(Vec3(std::sin(r), -1.0f, 0.3f));
}

std::vector<DrawItem> ItemsAt(std::vector<Vec3> places) {
  std::vector<DrawItem> items;
  for (const Vec3& place : places) {
    items.push_back({nullptr, glm::translate(Mat4(1.0f), place), nullptr});
  }
  return items;
}

struct FrameCase {
  const char* name;
  float turnDegrees;  // the light's turn since the first frame
  Vec3 moved;         // where the second item is now
  bool madeAnew;
};

class LightFrameCase : public ::testing::TestWithParam<FrameCase> {};

TEST_P(LightFrameCase, IsKeptWhileEverythingFitsAndTheLightHardlyTurns) {
  LightFrame frame;
  const Mat4 first = frame.For(ItemsAt({{-5, 0, -5}, {5, 0, 5}}), TurnedBy(0.0f));
  const Mat4 second =
      frame.For(ItemsAt({{-5, 0, -5}, GetParam().moved}), TurnedBy(GetParam().turnDegrees));
  EXPECT_EQ(frame.madeCount(), GetParam().madeAnew ? 2 : 1);
  EXPECT_EQ(first == second, !GetParam().madeAnew);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightFrameCase,
                         ::testing::Values(FrameCase{"Unchanged", 0.0f, {5, 0, 5}, false},
                                           FrameCase{"MovedInside", 0.0f, {4, 0, 4}, false},
                                           FrameCase{"TurnedALittle", 1.5f, {5, 0, 5}, false},
                                           FrameCase{"TurnedMore", 3.0f, {5, 0, 5}, true},
                                           FrameCase{"MovedOutside", 0.0f, {12, 0, 5}, true}),
                         [](const auto& info) { return info.param.name; });

// Everything drawn lies inside the volume made for it.
TEST(LightFrame, CoversWhatItIsMadeFor) {
  LightFrame frame;
  const std::vector<DrawItem> items = ItemsAt({{-7, 0, 2}, {3, 4, -6}, {0, 9, 0}});
  const Mat4 lightViewProjection = frame.For(items, TurnedBy(30.0f));
  for (const DrawItem& item : items) {
    const Vec4 clip = lightViewProjection * item.model * Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_LE(std::abs(clip.x), clip.w);
    EXPECT_LE(std::abs(clip.y), clip.w);
    EXPECT_LE(std::abs(clip.z), clip.w);
  }
}

}  // namespace
}  // namespace ts
