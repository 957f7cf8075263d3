// RowsLeftShown: the rows of the screen that the interface's opaque bands
// leave to the scene. A row the scene does not draw must be wholly covered,
// or the player would see what was there the frame before.
#include "platform/ui/covered_rows.h"

#include <vector>

#include <gtest/gtest.h>

namespace ts {
namespace {

constexpr ScreenSize kScreen{100, 200};

UiQuad Band(float bottom, float top, float alpha = 1.0f, float left = 0.0f, float right = 100.0f) {
  UiQuad quad;
  quad.kind = UiQuadKind::kSolid;
  quad.rect = {{left, bottom}, {right, top}};
  quad.color = {0.1f, 0.1f, 0.1f, alpha};
  return quad;
}

UiQuad Picture(float bottom, float top) {
  UiQuad quad = Band(bottom, top);
  quad.kind = UiQuadKind::kSprite;
  quad.texture = 0;
  return quad;
}

TEST(RowsLeftShown, AreTheRowsBetweenTheOpaqueBandsAtTheEdges) {
  struct Case {
    const char* what;
    std::vector<UiQuad> quads;
    PixelRows shown;
  };
  const Case cases[] = {
      {"no interface", {}, {0, 200}},
      {"a band at the top", {Band(150, 200)}, {0, 150}},
      {"bands at the top and the bottom", {Band(150, 200), Band(0, 40)}, {40, 110}},
      {"a band over the screen's edges", {Band(-5, 30, 1.0f, -10, 120)}, {30, 170}},
      {"bands stacked from the bottom, in any order",
       {Band(60, 90), Band(0, 40), Band(35, 65)},
       {90, 110}},
      {"a band that does not reach the edge", {Band(10, 40)}, {0, 200}},
      {"a band beyond a gap", {Band(0, 40), Band(41, 60)}, {40, 160}},
      {"a see-through band", {Band(0, 40, 0.9f)}, {0, 200}},
      {"a picture, which may let the scene through", {Picture(0, 40)}, {0, 200}},
      {"a band short of the full width", {Band(0, 40, 1.0f, 0, 99)}, {0, 200}},
      {"a row half covered is drawn", {Band(0, 40.5f), Band(159.5f, 200)}, {40, 120}},
      {"a full-screen panel", {Band(0, 200)}, {0, 0}},
      {"bands that meet", {Band(0, 120), Band(100, 200)}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowsLeftShown(c.quads, kScreen), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace ts
