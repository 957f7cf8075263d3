// Draw batches: what a frame of the scene draws, gathered from the hierarchy
// and grouped by shape, must be what drawing every renderer one by one in
// hierarchy order would show: the same world matrices and outlines, the
// translucent objects in their places, the mirrored ones wound the other way,
// nothing on the screen left out and nothing cast by what casts no shadow.
#include "platform/gl/draw_batches.h"

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include "platform/outline.h"
#include "support/engine_test.h"

namespace ts {
namespace {

constexpr ScreenSize kTarget{200, 200};

class DrawBatchesTest : public testing::EngineTest {
 protected:
  MeshRenderer& Renderer(const std::string& name, MeshShape mesh, Vec3 position,
                         Transform* parent = nullptr) {
    GameObject& object = engine->CreateGameObject(name, parent);
    object.transform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    return renderer;
  }

  std::vector<DrawItem> Items() const {
    std::vector<DrawItem> items;
    CollectDrawItems(*engine, items);
    return items;
  }

  static std::vector<const DrawItem*> Casters(const std::vector<DrawItem>& items) {
    std::vector<const DrawItem*> casters;
    for (const DrawItem& item : items) {
      if (CastsShadow(item)) casters.push_back(&item);
    }
    return casters;
  }

  // An orthographic view 20 units across around the origin.
  static ViewVolume Volume() {
    return ViewVolume(glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f), kTarget);
  }
};

TEST_F(DrawBatchesTest, ItemsCarryTheirWorldMatrixAndTheNearestEnabledOutline) {
  GameObject& root = engine->CreateGameObject("Root");
  root.transform().SetLocalPosition({1, 2, 3});
  root.transform().SetLocalEulerAngles({0, 90, 0});
  root.transform().SetLocalScale({2, 2, 2});
  auto& outline = root.AddComponent<Outline>();
  MeshRenderer& child = Renderer("Child", MeshShape::kSphere, {1, 0, 0}, &root.transform());
  MeshRenderer& grandchild = Renderer("Grandchild", MeshShape::kBox, {0, 1, 0}, &child.transform());
  grandchild.transform().SetLocalEulerAngles({30, 0, 10});
  grandchild.gameObject().AddComponent<Outline>().SetEnabled(false);  // the root's still holds

  const std::vector<DrawItem> items = Items();
  ASSERT_EQ(items.size(), 2u);
  const MeshRenderer* expected[] = {&child, &grandchild};
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].renderer, expected[i]);
    EXPECT_EQ(items[i].outline, &outline);
    const Mat4 world = expected[i]->transform().localToWorldMatrix();
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) {
        EXPECT_NEAR(items[i].model[column][row], world[column][row], 1e-5f) << "item " << i;
      }
    }
  }
  outline.SetEnabled(false);
  EXPECT_EQ(Items()[0].outline, nullptr);
}

TEST_F(DrawBatchesTest, InactiveObjectsAndDisabledRenderersAreLeftOut) {
  GameObject& hidden = engine->CreateGameObject("Hidden");
  Renderer("UnderHidden", MeshShape::kBox, {0, 0, 0}, &hidden.transform());
  hidden.SetActive(false);
  Renderer("Off", MeshShape::kBox, {0, 0, 0}).SetEnabled(false);
  MeshRenderer& shown = Renderer("Shown", MeshShape::kBox, {0, 0, 0});
  const std::vector<DrawItem> items = Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].renderer, &shown);
}

struct Expected {
  MeshShape mesh;
  std::vector<float> reds;  // the instances' red channels, in order
};

// Opaque runs are grouped by shape (boxes before spheres, each group in
// hierarchy order); a translucent object stays between the runs around it.
TEST_F(DrawBatchesTest, TranslucentObjectsKeepTheirPlaceInTheOrder) {
  struct Part {
    MeshShape mesh;
    float alpha;
  };
  const Part parts[] = {{MeshShape::kSphere, 1}, {MeshShape::kBox, 1}, {MeshShape::kSphere, 0.5f},
                        {MeshShape::kSphere, 1}, {MeshShape::kBox, 1}, {MeshShape::kSphere, 1}};
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    MeshRenderer& renderer =
        Renderer("Part" + std::to_string(i), parts[i].mesh, {static_cast<float>(i), 0, 0});
    renderer.color = Vec4(static_cast<float>(i) / 10.0f, 0, 0, parts[i].alpha);
  }
  LitBatches lit;
  BuildLitBatches(Items(), Mat4(1.0f), Volume(), lit);
  const std::vector<Expected> expected = {{MeshShape::kBox, {0.1f}},
                                          {MeshShape::kSphere, {0.0f}},
                                          {MeshShape::kSphere, {0.2f}},
                                          {MeshShape::kBox, {0.4f}},
                                          {MeshShape::kSphere, {0.3f, 0.5f}}};
  ASSERT_EQ(lit.batches.size(), expected.size());
  for (std::size_t b = 0; b < expected.size(); ++b) {
    const DrawBatch& batch = lit.batches[b];
    EXPECT_EQ(batch.mesh, expected[b].mesh) << "batch " << b;
    ASSERT_EQ(batch.count, expected[b].reds.size()) << "batch " << b;
    for (std::uint32_t k = 0; k < batch.count; ++k) {
      EXPECT_FLOAT_EQ(lit.instances[batch.first + k].color.r, expected[b].reds[k]) << "batch " << b;
    }
  }
}

// Within a group the nearest comes first, and what covers much of the
// screen comes after everything else, so that hidden pixels are not shaded.
TEST_F(DrawBatchesTest, NearerObjectsComeFirstAndTheGroundLast) {
  Renderer("Ground", MeshShape::kBox, {0, 0, 0}).transform().SetLocalScale({18, 1, 18});
  const float depths[] = {2.0f, -3.0f, 0.5f};  // looking down -z: larger z is nearer
  for (std::size_t i = 0; i < std::size(depths); ++i) {
    Renderer("Box" + std::to_string(i), MeshShape::kBox, {static_cast<float>(i), 2, depths[i]});
  }
  LitBatches lit;
  BuildLitBatches(Items(), Mat4(1.0f), Volume(), lit);
  ASSERT_EQ(lit.batches.size(), 2u);
  ASSERT_EQ(lit.batches[0].count, 3u);
  const float nearestFirst[] = {2.0f, 0.5f, -3.0f};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(lit.instances[k].model[3].z, nearestFirst[k]) << "instance " << k;
  }
  EXPECT_EQ(lit.batches[1].count, 1u);
  EXPECT_FLOAT_EQ(lit.instances[3].model[0].x, 18.0f);
}

TEST_F(DrawBatchesTest, MirroredObjectsAreDrawnApartWithTheirOwnWinding) {
  Renderer("Plain", MeshShape::kBox, {0, 0, 0});
  Renderer("Mirrored", MeshShape::kBox, {2, 0, 0}).transform().SetLocalScale({-1, 1, 1});
  Renderer("Plain2", MeshShape::kBox, {4, 0, 0});
  LitBatches lit;
  BuildLitBatches(Items(), Mat4(1.0f), Volume(), lit);
  ASSERT_EQ(lit.batches.size(), 2u);
  EXPECT_FALSE(lit.batches[0].mirrored);
  EXPECT_EQ(lit.batches[0].count, 2u);
  EXPECT_TRUE(lit.batches[1].mirrored);
  EXPECT_EQ(lit.batches[1].count, 1u);
  // A view that mirrors everything turns both round.
  BuildLitBatches(Items(), glm::scale(Mat4(1.0f), Vec3(1, 1, -1)), Volume(), lit);
  ASSERT_EQ(lit.batches.size(), 2u);
  EXPECT_FALSE(lit.batches[0].mirrored);
  EXPECT_EQ(lit.batches[0].count, 1u);
  EXPECT_TRUE(lit.batches[1].mirrored);
  EXPECT_EQ(lit.batches[1].count, 2u);
}

// Only what lies wholly outside the view is left out of the lit pass; the
// shadow map still takes it, since its shadow may fall into the view.
TEST_F(DrawBatchesTest, ObjectsOutOfViewAreNotLitButStillCast) {
  Renderer("Inside", MeshShape::kBox, {0, 0, 0});
  Renderer("OnTheEdge", MeshShape::kBox, {10.4f, 0, 0});
  Renderer("Outside", MeshShape::kBox, {30, 0, 0});
  const std::vector<DrawItem> items = Items();
  LitBatches lit;
  BuildLitBatches(items, Mat4(1.0f), Volume(), lit);
  ASSERT_EQ(lit.instances.size(), 2u);
  EXPECT_FLOAT_EQ(lit.instances[1].model[3].x, 10.4f);
  ShadowBatches shadow;
  BuildShadowBatches(Casters(items), Volume(), shadow);
  EXPECT_EQ(shadow.instances.size(), 3u);
}

TEST_F(DrawBatchesTest, WhatCastsNoShadowFaintGlassAndCrumbsAreNotInTheShadowMap) {
  Renderer("Solid", MeshShape::kBox, {0, 0, 0});
  Renderer("NoShadow", MeshShape::kBox, {1, 0, 0}).castShadows = false;
  Renderer("FaintGlass", MeshShape::kBox, {2, 0, 0}).color.a = 0.3f;
  Renderer("ThickGlass", MeshShape::kBox, {3, 0, 0}).color.a = 0.6f;
  Renderer("Eye", MeshShape::kSphere, {4, 0, 0})
      .gameObject()
      .transform()
      .SetLocalScale(Vec3(0.04f));
  Renderer("Hand", MeshShape::kSphere, {5, 0, 0})
      .gameObject()
      .transform()
      .SetLocalScale(Vec3(0.02f, 0.02f, 0.08f));  // small, but long enough to show
  const std::vector<DrawItem> items = Items();
  ShadowBatches shadow;
  BuildShadowBatches(Casters(items), Volume(), shadow);
  ASSERT_EQ(shadow.instances.size(), 3u);
  EXPECT_FLOAT_EQ(shadow.instances[0].model[3].x, 0.0f);
  EXPECT_FLOAT_EQ(shadow.instances[1].model[3].x, 3.0f);
  EXPECT_FLOAT_EQ(shadow.instances[2].model[3].x, 5.0f);
}

TEST_F(DrawBatchesTest, SmallRoundShapesTakeACoarserMeshAndBoxesNever) {
  const ViewVolume volume = Volume();  // 10 pixels per unit
  auto scaled = [](float size) { return glm::scale(Mat4(1.0f), Vec3(size)); };
  EXPECT_EQ(volume.DetailFor(MeshShape::kSphere, scaled(10.0f)), 0);  // radius 50 px
  EXPECT_GT(volume.DetailFor(MeshShape::kSphere, scaled(0.5f)), 2);   // radius 2.5 px
  EXPECT_LT(volume.DetailFor(MeshShape::kSphere, scaled(3.0f)),
            volume.DetailFor(MeshShape::kSphere, scaled(1.0f)));
  EXPECT_EQ(volume.DetailFor(MeshShape::kBox, scaled(0.5f)), 0);
  // A long thin pole is as round as it is thin, not as it is long.
  EXPECT_EQ(volume.DetailFor(MeshShape::kCylinder, glm::scale(Mat4(1.0f), Vec3(0.5f, 8.0f, 0.5f))),
            volume.DetailFor(MeshShape::kSphere, scaled(0.5f)));
}

// A rounded box so small in the shadow map that its rounding would not show
// (a plain box strays from it by a pixel at most) casts as a plain box; a
// larger one keeps its rounded mesh, no other shape changes, and the lit pass
// draws every shape as it is. Volume(): 10 pixels per unit; the rounding's
// radius is 0.15 of the largest side.
TEST_F(DrawBatchesTest, RoundedBoxesTooSmallToShowTheirRoundingCastAsBoxes) {
  struct Case {
    MeshShape mesh;
    float size;
    MeshShape cast;
  };
  const Case cases[] = {
      {MeshShape::kRoundedBox, 0.3f, MeshShape::kBox},         // rounding 0.45 px
      {MeshShape::kRoundedBox, 0.9f, MeshShape::kBox},         // 1.35 px
      {MeshShape::kRoundedBox, 1.0f, MeshShape::kRoundedBox},  // 1.5 px: would show
      {MeshShape::kRoundedBox, 4.0f, MeshShape::kRoundedBox},  // 6 px
      {MeshShape::kSphere, 0.3f, MeshShape::kSphere},
      {MeshShape::kCylinder, 0.3f, MeshShape::kCylinder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", shape " +
                 std::to_string(static_cast<int>(c.mesh)));
    const MeshRenderer& renderer = Renderer("Caster", c.mesh, {0, 0, 0});
    const std::vector<DrawItem> items{{&renderer, glm::scale(Mat4(1.0f), Vec3(c.size)), nullptr}};
    ShadowBatches shadow;
    BuildShadowBatches(Casters(items), Volume(), shadow);
    ASSERT_EQ(shadow.batches.size(), 1u);
    EXPECT_EQ(shadow.batches[0].mesh, c.cast);
    EXPECT_EQ(shadow.batches[0].count, 1u);
    // The lit pass draws the shape as it is.
    LitBatches lit;
    BuildLitBatches(items, Mat4(1.0f), Volume(), lit);
    ASSERT_EQ(lit.batches.size(), 1u);
    EXPECT_EQ(lit.batches[0].mesh, c.mesh);
  }
}

}  // namespace
}  // namespace ts
