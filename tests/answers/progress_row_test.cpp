// The progress row: a square per target of the level with its picture,
// centred above the banner; ticks on the found ones, an outline on the one
// sought; built again at each hand-over. It holds no control and takes no tap.
#include "answers/progress_row.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::LevelSketch;
using testing::ObjectAt;
using testing::Sketch;
using testing::TargetSketch;

// `count` small targets in two rows across the middle of the view.
LevelSketch LevelOf(int count) {
  std::vector<TargetSketch> targets;
  for (int k = 0; k < count; ++k) {
    TargetSketch target =
        testing::Target("T" + std::to_string(k),
                        {-4.0f + 2.0f * static_cast<float>(k % 5), 0.0f, k < 5 ? -2.5f : 2.5f});
    target.size = 1.0f;
    targets.push_back(target);
  }
  return Sketch("Row" + std::to_string(count), targets);
}

class RowOf : public ::testing::TestWithParam<int> {
 protected:
  RowOf() : game({LevelOf(GetParam())}) {
    game.Start();
    game.Step(2);
  }
  ProgressRow& row() {
    return *ObjectAt(game.engine(), "Canvas/Console/Progress").GetComponent<ProgressRow>();
  }
  // The row as ticks and the outline read: "x" found, "o" outlined, "." to come.
  std::string Marks() {
    std::string marks;
    for (std::size_t k = 0; k < row().squareCount(); ++k) {
      marks += row().IsTicked(k) ? 'x' : (row().outlined() == k ? 'o' : '.');
    }
    return marks;
  }
  static std::string Expected(int count, int found) {
    std::string marks(static_cast<std::size_t>(count), '.');
    for (int k = 0; k < found; ++k) marks[static_cast<std::size_t>(k)] = 'x';
    if (found < count) marks[static_cast<std::size_t>(found)] = 'o';
    return marks;
  }

  GameFixture game;
};

TEST_P(RowOf, HoldsASquarePerTargetCentredWithItsPicture) {
  const int count = GetParam();
  ASSERT_EQ(row().squareCount(), static_cast<std::size_t>(count));
  const Rect band = row().gameObject().GetComponent<RectTransform>()->canvasRect();
  const LevelManager& level = *game.session().game().currentLevel;
  float left = 1e9f;
  float right = -1e9f;
  for (std::size_t k = 0; k < row().squareCount(); ++k) {
    const RectTransform& square = *row().SquareOf(k);
    const Rect rect = square.canvasRect();
    EXPECT_NEAR(rect.size().x, 38.0f, 1e-3f);
    EXPECT_NEAR(rect.size().y, 38.0f, 1e-3f);
    EXPECT_NEAR(rect.center().y, band.center().y, 1e-3f);
    if (k > 0) {
      EXPECT_NEAR(rect.min.x - row().SquareOf(k - 1)->canvasRect().max.x, 8.0f, 1e-3f);
    }
    EXPECT_EQ(square.gameObject().GetComponent<Image>()->sprite, level.samples[k]);
    left = std::min(left, rect.min.x);
    right = std::max(right, rect.max.x);
  }
  EXPECT_NEAR((left + right) * 0.5f, band.center().x, 1e-3f);
  EXPECT_GE(left, band.min.x);
  EXPECT_LE(right, band.max.x);
  EXPECT_EQ(Marks(), Expected(count, 0));
}

TEST_P(RowOf, TicksEachFindAndIsBuiltAgainOnRestart) {
  const int count = GetParam();
  for (int k = 0; k < count; ++k) {
    game.Tap(game.ScreenPointOf("T" + std::to_string(k)));
    if (k + 1 < count) {
      // The found picture is on its way: its square takes the tick as it lands.
      std::string inFlight = Expected(count, k + 1);
      inFlight[static_cast<std::size_t>(k)] = '.';
      EXPECT_EQ(Marks(), inFlight) << "during flight " << k + 1;
      game.Step(30);
    }  // the last find brings the result panel: no flight
    EXPECT_EQ(Marks(), Expected(count, k + 1)) << "after find " << k + 1;
    const Vec4 shade =
        row().SquareOf(static_cast<std::size_t>(k))->gameObject().GetComponent<Image>()->color;
    EXPECT_LT(shade.r, 0.5f) << "a found picture is darkened under its tick";
  }
  game.Step(90);  // the result panel takes its taps
  game.session().game().LevelRestart();
  game.Step(3);
  ASSERT_EQ(row().squareCount(), static_cast<std::size_t>(count));
  EXPECT_EQ(Marks(), Expected(count, 0));
  // The old squares are gone, not hidden.
  EXPECT_EQ(row().gameObject().transform().childCount(), 2 * count);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_P(RowOf, TakesNoTapAndHoldsNoControl) {
  std::vector<const GameObject*> pending{&row().gameObject()};
  int graphics = 0;
  while (!pending.empty()) {
    const GameObject& object = *pending.back();
    pending.pop_back();
    EXPECT_EQ(object.GetComponent<Selectable>(), nullptr) << object.path();
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
      EXPECT_FALSE(graphic->raycastTarget) << object.path();
      ++graphics;
    }
    for (int i = 0; i < object.transform().childCount(); ++i) {
      pending.push_back(&object.transform().GetChild(i).gameObject());
    }
  }
  EXPECT_EQ(graphics, 3 * GetParam());  // outline, picture and tick of each
}

INSTANTIATE_TEST_SUITE_P(Targets, RowOf, ::testing::Values(3, 10));

TEST(ProgressRowSpace, LiesBetweenTheBannerAndTheTimePanelOnEveryShape) {
  for (const ScreenSize size : {ScreenSize{1080, 1920}, ScreenSize{887, 1920}, ScreenSize{540, 960},
                                ScreenSize{390, 844}}) {
    GameFixture game({LevelOf(10)});
    game.session().headless().SetScreenSize(size);
    game.Start();
    game.Step(2);
    const Rect row = ObjectAt(game.engine(), "Canvas/Console/Progress")
                         .GetComponent<RectTransform>()
                         ->screenRect();
    const Rect panel = ObjectAt(game.engine(), "Canvas/Console/TimePanel")
                           .GetComponent<RectTransform>()
                           ->screenRect();
    const float unit = static_cast<float>(size.height) / 1920.0f;
    EXPECT_NEAR(row.min.y, 154.0f * unit, 0.01f) << size.width << "x" << size.height;
    EXPECT_NEAR(row.size().y, 42.0f * unit, 0.01f);
    EXPECT_LE(row.max.y, panel.min.y);
    EXPECT_GE(row.min.x, 0.0f);
    EXPECT_LE(row.max.x, static_cast<float>(size.width));
  }
}

}  // namespace
}  // namespace ts
