// Transform: Euler angles, world and local poses, parenting and moving along
// the object's own axes.
#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/expect_near.h"

namespace ts {
namespace {

using testing::EngineTest;
using testing::ExpectNear;

class EulerAngles : public ::testing::TestWithParam<Vec3> {};

TEST_P(EulerAngles, SurviveARoundTrip) {
  const Vec3 degrees = GetParam();
  ExpectNear(EulerDegreesFromQuat(QuatFromEulerDegrees(degrees)), degrees, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerAngles,
                         ::testing::Values(Vec3(0, 0, 0), Vec3(30, 0, 0), Vec3(0, 45, 0),
                                           Vec3(0, 0, 60), Vec3(20, 135, 10),
                                           Vec3(300, 200, 350), Vec3(89, 10, 0)),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(EulerConvention, YawTurnsForwardTowardsRightThenPitchTiltsDown) {
  // Yaw 90 about y turns +z (forward) to +x; pitch 90 about x turns +z to -y.
  ExpectNear(QuatFromEulerDegrees(Vec3(0, 90, 0)) * Vec3(0, 0, 1), Vec3(1, 0, 0));
  ExpectNear(QuatFromEulerDegrees(Vec3(90, 0, 0)) * Vec3(0, 0, 1), Vec3(0, -1, 0));
  // A rig turned 90 then tilted 30 looks right and down.
  ExpectNear(QuatFromEulerDegrees(Vec3(30, 90, 0)) * Vec3(0, 0, 1),
             Vec3(std::cos(glm::radians(30.0f)), -0.5f, 0));
}

using Hierarchy = EngineTest;

TEST_F(Hierarchy, SetParentKeepsOrResetsTheWorldPose) {
  GameObject& rig = engine->CreateGameObject("Rig");
  rig.transform().SetPosition(Vec3(10, 0, 0));
  rig.transform().SetEulerAngles(Vec3(0, 90, 0));
  rig.transform().SetLocalScale(Vec3(2.0f));

  GameObject& kept = engine->CreateGameObject("Kept");
  kept.transform().SetPosition(Vec3(0, 0, 4));
  kept.transform().SetParent(&rig.transform(), true);
  ExpectNear(kept.transform().position(), Vec3(0, 0, 4));
  ExpectNear(kept.transform().lossyScale(), Vec3(1.0f));

  GameObject& moved = engine->CreateGameObject("Moved");
  moved.transform().SetLocalPosition(Vec3(0, 0, 1));
  moved.transform().SetParent(&rig.transform(), false);
  ExpectNear(moved.transform().localPosition(), Vec3(0, 0, 1));
  ExpectNear(moved.transform().position(), Vec3(12, 0, 0));  // forward of the rig is +x, scale 2

  EXPECT_EQ(&rig.transform().GetChild(1), &moved.transform());
  EXPECT_THROW(rig.transform().GetChild(2), std::out_of_range);
  EXPECT_THROW(rig.transform().SetParent(&moved.transform()), std::invalid_argument);
}

TEST_F(Hierarchy, TranslateMovesAlongTheObjectsOwnAxes) {
  GameObject& rig = engine->CreateGameObject("Rig");
  rig.transform().SetEulerAngles(Vec3(0, 90, 0));
  GameObject& camera = engine->CreateGameObject("Camera", &rig.transform());
  camera.transform().Translate(Vec3(1, 2, 0));  // right is -z once turned 90 about y
  ExpectNear(camera.transform().position(), Vec3(0, 2, -1));
  ExpectNear(camera.transform().localPosition(), Vec3(1, 2, 0));
}

TEST_F(Hierarchy, ActiveInHierarchyFollowsTheParents) {
  GameObject& level = engine->CreateGameObject("Level");
  GameObject& boat = engine->CreateGameObject("Boat", &level.transform());
  level.SetActive(false);
  EXPECT_FALSE(boat.activeInHierarchy());
  EXPECT_EQ(engine->Find("Boat"), nullptr);  // look-ups see active objects only
  boat.transform().SetParent(nullptr);
  EXPECT_TRUE(boat.activeInHierarchy());
  EXPECT_EQ(engine->Find("Boat"), &boat);
}

}  // namespace
}  // namespace ts
