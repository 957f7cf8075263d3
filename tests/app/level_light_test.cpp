// The shipped levels in the game scene: each is drawn in the light and sky it
// always had (the standing light turned by the level's lightRot, the main
// camera's sky) unless its file asks for a Lighting of its own.
#include <memory>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "level/level_data.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/lighting.h"
#include "platform/scene_light.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using testing::EngineTest;
using testing::ScratchDir;

TEST(ShippedLevels, AreLitAndSkiedAsTheyAlwaysWere) {
  ScratchDir data;
  SessionOptions options;
  options.assetsPath = EngineTest::AssetsPath();
  options.dataPath = data.path();
  options.seed = 1;
  GameSession session(options);
  session.WriteReturningProfile();
  session.Start();
  session.Step(2);
  Engine& engine = session.engine();
  const auto catalogue = engine.resources().Load<LevelData>(LevelData::kPath);
  ASSERT_FALSE(catalogue->levelList.empty());

  for (std::size_t i = 0; i < catalogue->levelList.size(); ++i) {
    const std::string& name = catalogue->levelList[i].name;
    const LevelManager* level = session.RebuildInto(static_cast<std::uint16_t>(i));
    ASSERT_NE(level, nullptr) << name;
    if (engine.FindObjectOfType<Lighting>() != nullptr) continue;  // a level with its own day

    const Camera& camera = *Camera::main(engine);
    const SceneLight seen = SceneLightOf(engine, camera);
    const Vec3 forward = QuatFromEulerDegrees(level->lightRot) * Vec3(0, 0, 1);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen.forward[c], forward[c], 1e-5f) << name;
    EXPECT_EQ(seen.ambient, Vec3(0.35f)) << name;
    EXPECT_EQ(seen.direct, Vec3(1.0f - 0.35f)) << name;
    EXPECT_EQ(seen.sky, Vec4(0.55f, 0.72f, 0.86f, 1.0f)) << name;
    EXPECT_EQ(seen.sky, camera.backgroundColor) << name;
  }
}

}  // namespace
}  // namespace ts
