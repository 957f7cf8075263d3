// Kept shadow casters: the casters that stand still are drawn once into a
// kept map and the rest every frame. Every caster must be in exactly one of
// the two, and the kept map must be drawn again whenever it no longer shows
// what stands still: a kept caster moves or goes, or the light turns.
#include "platform/gl/kept_shadow_casters.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace ts {
namespace {

const Mat4 kLight(1.0f);
constexpr std::size_t kCasters = 6;

class KeptShadowCastersTest : public testing::EngineTest {
 protected:
  KeptShadowCastersTest() {
    for (std::size_t i = 0; i < kCasters; ++i) {
      GameObject& object = engine->CreateGameObject("Caster" + std::to_string(i));
      object.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
      renderers.push_back(&object.AddComponent<MeshRenderer>());
    }
  }

  // This frame's split, through the same light unless told otherwise.
  KeptShadowCasters::Split Next(const Mat4& light = kLight) {
    CollectDrawItems(*engine, items);
    KeptShadowCasters::Split split;
    kept.SplitFrame(items, light, split);
    return split;
  }

  static std::vector<const MeshRenderer*> RenderersOf(const std::vector<const DrawItem*>& list) {
    std::vector<const MeshRenderer*> found;
    for (const DrawItem* item : list) found.push_back(item->renderer);
    return found;
  }

  std::vector<MeshRenderer*> renderers;
  std::vector<DrawItem> items;
  KeptShadowCasters kept;
};

TEST_F(KeptShadowCastersTest, AStillSceneIsDrawnIntoTheKeptMapOnce) {
  KeptShadowCasters::Split first = Next();
  EXPECT_TRUE(first.redrawKept);
  EXPECT_EQ(first.kept.size(), kCasters);
  EXPECT_TRUE(first.moving.empty());
  for (int frame = 0; frame < 3; ++frame) {
    KeptShadowCasters::Split later = Next();
    EXPECT_FALSE(later.redrawKept) << "frame " << frame;
    EXPECT_TRUE(later.moving.empty()) << "frame " << frame;
  }
}

TEST_F(KeptShadowCastersTest, ACasterThatMovesLeavesTheKeptMapForGood) {
  Next();
  renderers[1]->transform().SetLocalPosition({1, 1, 0});
  KeptShadowCasters::Split moved = Next();
  EXPECT_TRUE(moved.redrawKept);
  EXPECT_EQ(moved.kept.size(), kCasters - 1);
  EXPECT_EQ(RenderersOf(moved.moving), std::vector<const MeshRenderer*>{renderers[1]});
  // Standing still again does not bring it back, nor redraw the kept map.
  for (int frame = 0; frame < 3; ++frame) {
    KeptShadowCasters::Split later = Next();
    EXPECT_FALSE(later.redrawKept) << "frame " << frame;
    EXPECT_EQ(RenderersOf(later.moving), std::vector<const MeshRenderer*>{renderers[1]});
  }
}

struct ChangeCase {
  const char* what;
  void (*change)(MeshRenderer& renderer);
};

// Each of these takes a kept caster (a different one each time) out of the
// shadow map as it was drawn.
TEST_F(KeptShadowCastersTest, TheKeptMapIsRedrawnWhenAKeptCasterChangesOrGoes) {
  const ChangeCase cases[] = {
      {"turned",
       [](MeshRenderer& r) {
         r.transform().SetLocalEulerAngles({0, 30, 0});
       }},
      {"another shape", [](MeshRenderer& r) { r.mesh = MeshShape::kSphere; }},
      {"hidden", [](MeshRenderer& r) { r.gameObject().SetActive(false); }},
      {"casts no shadow", [](MeshRenderer& r) { r.castShadows = false; }},
      {"faint glass", [](MeshRenderer& r) { r.color.a = 0.2f; }},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    MeshRenderer& renderer = *renderers.at(i);
    Next();
    cases[i].change(renderer);
    KeptShadowCasters::Split after = Next();
    EXPECT_TRUE(after.redrawKept);
    const std::vector<const MeshRenderer*> keptNow = RenderersOf(after.kept);
    EXPECT_EQ(std::count(keptNow.begin(), keptNow.end(), &renderer), 0);
  }
}

TEST_F(KeptShadowCastersTest, ACasterThatComesBackIsNotKeptAgain) {
  Next();
  renderers[2]->gameObject().SetActive(false);
  Next();
  renderers[2]->gameObject().SetActive(true);
  KeptShadowCasters::Split back = Next();
  EXPECT_EQ(RenderersOf(back.moving), std::vector<const MeshRenderer*>{renderers[2]});
}

TEST_F(KeptShadowCastersTest, ANewCasterIsDrawnEveryFrameUntilTheKeptMapIsRedrawn) {
  Next();
  GameObject& object = engine->CreateGameObject("Newcomer");
  const MeshRenderer* newcomer = &object.AddComponent<MeshRenderer>();
  KeptShadowCasters::Split split = Next();
  EXPECT_FALSE(split.redrawKept);
  EXPECT_EQ(RenderersOf(split.moving), std::vector<const MeshRenderer*>{newcomer});
}

TEST_F(KeptShadowCastersTest, TurningTheLightRedrawsTheKeptMap) {
  Next();
  Mat4 turned = kLight;
  turned[3].x = 0.5f;
  KeptShadowCasters::Split split = Next(turned);
  EXPECT_TRUE(split.redrawKept);
  EXPECT_EQ(split.kept.size(), kCasters);
}

TEST_F(KeptShadowCastersTest, TheMovingCastersAreAsBeforeOnlyWhenNoneMovedCameOrWent) {
  const ChangeCase cases[] = {
      {"moved again",
       [](MeshRenderer& r) {
         r.transform().SetLocalPosition({1, 3, 0});
       }},
      {"another shape", [](MeshRenderer& r) { r.mesh = MeshShape::kCone; }},
      {"hidden", [](MeshRenderer& r) { r.gameObject().SetActive(false); }},
      {"casts no shadow", [](MeshRenderer& r) { r.castShadows = false; }},
      // Last: the newcomer stays.
      {"a newcomer beside it",
       [](MeshRenderer& r) {
         r.gameObject().engine().CreateGameObject("Newcomer").AddComponent<MeshRenderer>();
       }},
  };
  Next();
  renderers[1]->transform().SetLocalPosition({1, 1, 0});
  EXPECT_FALSE(Next().movingAsBefore);  // it has just moved
  for (const ChangeCase& change : cases) {
    SCOPED_TRACE(change.what);
    // At rest: the frame before still holds.
    KeptShadowCasters::Split still = Next();
    ASSERT_EQ(RenderersOf(still.moving), std::vector<const MeshRenderer*>{renderers[1]});
    EXPECT_TRUE(still.movingAsBefore);
    change.change(*renderers[1]);
    EXPECT_FALSE(Next().movingAsBefore);
    // Back for the next case: shown and casting, still the one moving.
    renderers[1]->gameObject().SetActive(true);
    renderers[1]->castShadows = true;
    Next();
  }
}

TEST_F(KeptShadowCastersTest, AKeptMapDrawnThroughANewLightViewIsKeptThroughIt) {
  Next();
  Mat4 turned = kLight;
  turned[3].x = 0.5f;
  // The renderer has drawn the same kept casters through the turned light.
  EXPECT_TRUE(kept.Adopt(turned, kept.generation()));
  for (int frame = 0; frame < 3; ++frame) {
    KeptShadowCasters::Split split = Next(turned);
    EXPECT_FALSE(split.redrawKept) << "frame " << frame;
    EXPECT_EQ(split.kept.size(), kCasters) << "frame " << frame;
  }
  // A map drawn from casters that have changed since is not taken.
  const std::uint64_t before = kept.generation();
  renderers[0]->transform().SetLocalPosition({0, 2, 0});
  EXPECT_TRUE(Next(turned).redrawKept);
  EXPECT_FALSE(kept.Adopt(kLight, before));
  EXPECT_TRUE(Next(kLight).redrawKept);
}

}  // namespace
}  // namespace ts
