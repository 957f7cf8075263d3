// The kept shadow map drawn anew over a few frames: every kept caster is
// drawn in exactly one of the frames, the shares stay near even, and the new
// map is whole only after the last of them.
#include "platform/gl/kept_map_rebuild.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/mesh_renderer.h"
#include "support/engine_test.h"

namespace ts {
namespace {

class KeptMapRebuildTest : public testing::EngineTest {
 protected:
  std::vector<const MeshRenderer*> Renderers(int count) {
    std::vector<const MeshRenderer*> found;
    for (int i = 0; i < count; ++i) {
      GameObject& object = engine->CreateGameObject("Caster" + std::to_string(i));
      found.push_back(&object.AddComponent<MeshRenderer>());
    }
    return found;
  }
};

TEST_F(KeptMapRebuildTest, EveryCasterIsDrawnInExactlyOneFrameAndTheSharesAreNearEven) {
  constexpr int kCasters = 300;
  std::vector<int> perSlice(KeptMapRebuild::kFrames, 0);
  for (const MeshRenderer* renderer : Renderers(kCasters)) {
    int slices = 0;
    for (int slice = 0; slice < KeptMapRebuild::kFrames; ++slice) {
      if (KeptMapRebuild::InSlice(renderer, slice)) {
        ++slices;
        ++perSlice[static_cast<std::size_t>(slice)];
      }
    }
    EXPECT_EQ(slices, 1);
  }
  for (int count : perSlice) {
    EXPECT_GT(count, kCasters / KeptMapRebuild::kFrames / 2);
    EXPECT_LT(count, kCasters / KeptMapRebuild::kFrames * 2);
  }
}

TEST_F(KeptMapRebuildTest, TheMapIsWholeOnlyAfterItsLastFrame) {
  KeptMapRebuild rebuild;
  EXPECT_FALSE(rebuild.active());
  EXPECT_FALSE(rebuild.Advance());
  Mat4 target(1.0f);
  target[3].x = 0.25f;
  rebuild.Start(target, 7);
  for (int frame = 0; frame < KeptMapRebuild::kFrames; ++frame) {
    ASSERT_TRUE(rebuild.active()) << "frame " << frame;
    EXPECT_EQ(rebuild.slice(), frame);
    EXPECT_EQ(rebuild.target(), target);
    EXPECT_EQ(rebuild.generation(), 7u);
    EXPECT_EQ(rebuild.Advance(), frame == KeptMapRebuild::kFrames - 1) << "frame " << frame;
  }
  EXPECT_FALSE(rebuild.active());
  // Dropped halfway, it is never whole.
  rebuild.Start(target, 8);
  rebuild.Advance();
  rebuild.Drop();
  EXPECT_FALSE(rebuild.active());
  EXPECT_FALSE(rebuild.Advance());
}

}  // namespace
}  // namespace ts
