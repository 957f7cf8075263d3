// The level setup: projection, camera rig, light and the player's zoom range.
#include <gtest/gtest.h>

#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

// What a level's camView must give: viewMin is half of it, and multi grows in proportion, 5.5 for
// each 15 of view.
struct ZoomCase {
  float camView;
  float viewMin;
  float multi;
};

class ZoomRange : public ::testing::TestWithParam<ZoomCase> {};

// The player starts fully zoomed out: view equals viewMax, which is the level's own camView, and
// the range reaches down to half of that.
TEST_P(ZoomRange, FollowsTheLevelsView) {
  auto level = Sketch("Harbour", {Target("Gull", {0, 0, 0})});
  level.camView = GetParam().camView;
  GameFixture game({level});
  game.Start();
  game.Step(2);
  const PlayerController& controller = game.session().controller();
  EXPECT_EQ(controller.viewMin, GetParam().viewMin);
  EXPECT_EQ(controller.view, GetParam().camView);
  EXPECT_EQ(controller.viewMax, GetParam().camView);
  EXPECT_EQ(controller.multi, GetParam().multi);
  EXPECT_TRUE(controller.isControl);
}

// For 60 the range is 30 to 60 and multi is 60 / 15 * 5.5 = 22. The comparison is exact, so the
// case for 40 spells out the division before the multiplication: another order could round to a
// different last bit.
INSTANTIATE_TEST_SUITE_P(Cases, ZoomRange,
                         ::testing::Values(ZoomCase{60, 30, 22}, ZoomCase{15, 7.5f, 5.5f},
                                           ZoomCase{40, 20, (40.0f / 15.0f) * 5.5f}),
                         [](const auto& info) {
                           // The cast drops the decimals, since std::to_string of a float would
                           // put a dot in the test name, which gtest does not allow.
                           return "View" + std::to_string(static_cast<int>(info.param.camView));
                         });

// Both levels run in one game, so whatever the first leaves on the shared camera is still there
// when the second is set up.
TEST(LevelSetup, PlacesTheRigAndSwitchesProjection) {
  auto ortho = Sketch("Ortho", {Target("A", {0, 0, 0})});
  auto perspective = Sketch("Perspective", {Target("B", {0, 0, 0})});
  perspective.isOrtho = false;
  perspective.camView = 50.0f;
  GameFixture game({ortho, perspective});
  game.Start();
  game.Step(2);
  Camera& camera = *Camera::main(game.engine());
  EXPECT_TRUE(camera.orthographic);
  EXPECT_EQ(camera.orthographicSize, 10.0f);
  // The camera hangs under the rig: the level places the parent, while panning moves only the
  // camera's local position.
  const Vec3 rig = camera.transform().parent()->position();
  EXPECT_NEAR(rig.y, 20.0f, 1e-4f);
  EXPECT_NEAR(rig.z, -20.0f, 1e-4f);
  EXPECT_NEAR(camera.transform().parent()->eulerAngles().x, 45.0f, 1e-3f);
  EXPECT_NEAR(game.engine().FindWithTag("Light")->transform().eulerAngles().x, 50.0f, 1e-3f);

  camera.transform().SetLocalPosition(Vec3(3, 2, 0));  // panned during the level
  game.session().game().LevelSkip();
  game.Step(2);
  EXPECT_FALSE(camera.orthographic);
  EXPECT_EQ(camera.fieldOfView, 50.0f);
  EXPECT_EQ(camera.orthographicSize, 10.0f);  // kept, and ignored by perspective
  EXPECT_EQ(camera.transform().localPosition(), Vec3(0.0f));
}

}  // namespace
}  // namespace ts
