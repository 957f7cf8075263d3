// The kept scene: while the camera holds still, the opaque objects that stand
// still are drawn once into a kept picture and lit from it every frame, and
// the rest is drawn over it. Every object must be drawn exactly once a frame
// (kept or in the rest), the kept picture drawn again whenever it no longer
// shows what stands still, and nothing kept that a timeline is about to move.
#include "platform/gl/kept_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/timeline_player.h"
#include "support/engine_test.h"

namespace ts {
namespace {

const Mat4 kView(1.0f);
constexpr ScreenSize kPixels{64, 48};
constexpr std::size_t kObjects = 5;

class KeptSceneTest : public testing::EngineTest {
 protected:
  KeptSceneTest() {
    for (std::size_t i = 0; i < kObjects; ++i) {
      GameObject& object = engine->CreateGameObject("Object" + std::to_string(i));
      object.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
      renderers.push_back(&object.AddComponent<MeshRenderer>());
    }
  }

  // This frame's plan, through the same view unless told otherwise.
  KeptScene::Plan Next(const Mat4& view = kView, ScreenSize pixels = kPixels) {
    CollectDrawItems(*engine, items);
    KeptScene::Plan plan;
    scene.PlanFrame(items, view, pixels, false, plan);
    // Each object once, in one of the two lists; the rest in hierarchy order.
    EXPECT_EQ(plan.kept.size() + plan.rest.size(), items.size());
    EXPECT_TRUE(std::is_sorted(plan.rest.begin(), plan.rest.end(), InOrder));
    return plan;
  }

  static bool InOrder(const DrawItem& a, const DrawItem& b) {
    return a.model[3].x < b.model[3].x;  // the objects stand along x in order
  }

  static std::vector<const MeshRenderer*> RenderersOf(const std::vector<DrawItem>& list) {
    std::vector<const MeshRenderer*> found;
    for (const DrawItem& item : list) found.push_back(item.renderer);
    return found;
  }

  std::vector<MeshRenderer*> renderers;
  std::vector<DrawItem> items;
  KeptScene scene;
};

TEST_F(KeptSceneTest, TheKeptPictureIsDrawnOnceTheCameraHoldsStill) {
  struct Frame {
    const char* what;
    Mat4 view;
    bool useKept;
    bool redrawKept;
  };
  Mat4 panned = kView;
  panned[3].x = 0.25f;
  const Frame frames[] = {
      {"the first frame: nothing to hold still against", kView, false, false},
      {"the camera as it was: the kept picture drawn", kView, true, true},
      {"still: kept as it is", kView, true, false},
      {"still", kView, true, false},
      {"panned: everything drawn as it is", panned, false, false},
      {"panned further", kView, false, false},
      {"still again: drawn anew for the new view", kView, true, true},
      {"still", kView, true, false},
  };
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.what);
    const KeptScene::Plan plan = Next(frame.view);
    EXPECT_EQ(plan.useKept, frame.useKept);
    EXPECT_EQ(plan.redrawKept, frame.redrawKept);
    EXPECT_EQ(plan.kept.size(), frame.useKept ? kObjects : 0u);
  }
}

TEST_F(KeptSceneTest, ANewTargetSizeDrawsTheKeptPictureAgain) {
  Next();
  Next();
  const KeptScene::Plan resized = Next(kView, {kPixels.width * 2, kPixels.height});
  EXPECT_FALSE(resized.useKept);
  EXPECT_TRUE(Next(kView, {kPixels.width * 2, kPixels.height}).redrawKept);
}

struct ChangeCase {
  const char* what;
  void (*change)(MeshRenderer& renderer);
};

// Each takes an object (a different one each time) out of the kept picture
// as it was drawn, for good.
TEST_F(KeptSceneTest, AnObjectThatChangesLeavesTheKeptPicture) {
  const ChangeCase cases[] = {
      {"moved",
       [](MeshRenderer& r) {
         r.transform().SetLocalPosition({0, 2, 0});
       }},
      {"recoloured",
       [](MeshRenderer& r) {
         r.color = {0.2f, 0.4f, 0.6f, 1.0f};
       }},
      {"lit up",
       [](MeshRenderer& r) {
         r.emission = {1, 0.8f, 0.3f};
       }},
      {"made see-through", [](MeshRenderer& r) { r.color.a = 0.5f; }},
      {"another shape", [](MeshRenderer& r) { r.mesh = MeshShape::kTorus; }},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    MeshRenderer& renderer = *renderers.at(i);
    Next();
    Next();
    cases[i].change(renderer);
    const KeptScene::Plan after = Next();
    EXPECT_TRUE(after.useKept);
    EXPECT_TRUE(after.redrawKept);
    const std::vector<const MeshRenderer*> rest = RenderersOf(after.rest);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), &renderer), 1);
    EXPECT_FALSE(Next().redrawKept) << "the kept picture is drawn again once, not every frame";
  }
}

TEST_F(KeptSceneTest, WhatATimelineAnimatesIsNeverKept) {
  // A player whose track turns the second object: the object and its child
  // are drawn every frame from the start, before the timeline first moves them.
  GameObject& child = engine->CreateGameObject("Child");
  child.transform().SetParent(&renderers[1]->transform(), false);
  const MeshRenderer* childRenderer = &child.AddComponent<MeshRenderer>();
  GameObject& stage = engine->CreateGameObject("Stage");
  TimelinePlayer& player = stage.AddComponent<TimelinePlayer>();
  TimelineTrack turn;
  turn.target = Ref<GameObject>(&renderers[1]->gameObject());
  turn.property = TrackProperty::kRotation;
  turn.keys = {{0.0, Vec4(0.0f)}, {1.0, Vec4(0, 90, 0, 0)}};
  TimelineTrack sky;
  sky.target = Ref<GameObject>(&renderers[3]->gameObject());
  sky.property = TrackProperty::kSky;
  sky.keys = {{0.0, Vec4(0.0f)}, {1.0, Vec4(1.0f)}};
  player.tracks = {turn, sky};
  Step();

  Next();
  const KeptScene::Plan plan = Next();
  EXPECT_TRUE(plan.redrawKept);
  const std::vector<const MeshRenderer*> rest = RenderersOf(plan.rest);
  EXPECT_EQ(rest, (std::vector<const MeshRenderer*>{renderers[1], childRenderer}))
      << "a light's track leaves its object standing still";

  player.SetEnabled(false);
  Step();
  // A disabled player animates nothing; what it once might have moved stays
  // out of the kept picture all the same.
  EXPECT_EQ(RenderersOf(Next().rest), rest);
}

}  // namespace
}  // namespace ts
