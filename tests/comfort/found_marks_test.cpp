// The stronger find mark: a dashed ring and a check round every target found,
// besides its outline, following it on the screen; none without the choice,
// and none left over into the next build of a level.
#include "comfort/found_marks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/player_controller.h"
#include "level/game_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "profile/comfort.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

// This object carries the FoundMarks component, and its direct children are the rings and checks.
constexpr const char* kLayer = "Canvas/Console/FoundMarks";

// The level is already running when a test body starts. The Dog is never tapped, so no test here
// finds all three targets.
class StrongMark : public ::testing::Test {
 protected:
  StrongMark()
      : game({Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0}),
                              Target("Dog", {0, 0, 3})})}) {
    game.Start();
    game.Step(3);
  }

  Comfort& comfort() { return *FindComfort(game.engine()); }
  // Looked up afresh at each call, so no reference is held across a level restart.
  FoundMarks& marks() { return *ObjectAt(game.engine(), kLayer).GetComponent<FoundMarks>(); }
  // The layer's pieces named `name` that show now.
  std::vector<GameObject*> Shown(const std::string& name) {
    std::vector<GameObject*> shown;
    Transform& layer = ObjectAt(game.engine(), kLayer).transform();
    for (int i = 0; i < layer.childCount(); ++i) {
      GameObject& piece = layer.GetChild(i).gameObject();
      // Rings and checks share one parent, so the name tells them apart. Pieces that exist but are
      // inactive do not count.
      if (piece.name() == name && piece.activeInHierarchy()) shown.push_back(&piece);
    }
    return shown;
  }
  // The extra frame after the tap lets the marks appear and take their place before a test looks
  // at them.
  void Find(const std::string& target) {
    game.Tap(game.ScreenPointOf(target));
    game.Step();
  }

  GameFixture game;
};

TEST_F(StrongMark, RingsAndChecksEachFoundTargetWhereItShows) {
  comfort().strongMark = true;
  Find("Hen");
  // Fatal, because the first element is taken just below and an empty list has none.
  ASSERT_EQ(Shown(FoundMarks::kRingName).size(), 1u);
  ASSERT_EQ(Shown(FoundMarks::kCheckName).size(), 1u);
  const GameObject& ring = *Shown(FoundMarks::kRingName)[0];
  const GameObject& check = *Shown(FoundMarks::kCheckName)[0];
  EXPECT_EQ(ring.GetComponent<Image>()->sprite.path, "Images/UI/DashedRing");
  EXPECT_EQ(check.GetComponent<Image>()->sprite.path, "Images/UI/FoundCheck");
  const Rect around = ring.GetComponent<RectTransform>()->screenRect();
  const Vec2 hen = game.ScreenPointOf("Hen");
  EXPECT_NEAR(around.center().x, hen.x, 1.0f);
  EXPECT_NEAR(around.center().y, hen.y, 1.0f);
  const float scale = CanvasOf(ring)->scaleFactor();
  // ringMinSize is in canvas units and the rectangle in screen pixels, hence the scale: a minimum
  // of 80 at a scale of 1.5 asks for at least 119.5 pixels, with half a pixel left for rounding.
  EXPECT_GE(around.size().x, marks().ringMinSize * scale - 0.5f);
  const Vec2 tick = check.GetComponent<RectTransform>()->screenRect().center();
  EXPECT_GT(tick.x, hen.x) << "the check sits at the ring's top right";
  EXPECT_GT(tick.y, hen.y);
  EXPECT_FALSE(ring.GetComponent<Image>()->raycastTarget) << "a mark takes no taps";

  // A second find must add its own pair and leave the first one showing.
  Find("Cat");
  EXPECT_EQ(Shown(FoundMarks::kRingName).size(), 2u);
  EXPECT_EQ(Shown(FoundMarks::kCheckName).size(), 2u);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(StrongMark, FollowsTheTargetWhenTheCameraMoves) {
  comfort().strongMark = true;
  Find("Hen");
  Transform& camera = game.session().controller().cam->transform();
  // Only the camera moves. The Hen's screen point is worked out again after the step, so a ring
  // left at its old place would miss it.
  camera.SetLocalPosition(camera.localPosition() + Vec3(1.0f, 0.5f, 0.0f));
  game.Step();
  const Rect around = Shown(FoundMarks::kRingName)[0]->GetComponent<RectTransform>()->screenRect();
  const Vec2 hen = game.ScreenPointOf("Hen");
  EXPECT_NEAR(around.center().x, hen.x, 1.0f);
  EXPECT_NEAR(around.center().y, hen.y, 1.0f);
}

TEST_F(StrongMark, ShowsOnlyWhileTheChoiceIsOn) {
  // strongMark has not been touched yet, so this find runs with the default.
  Find("Hen");
  EXPECT_TRUE(Shown(FoundMarks::kRingName).empty()) << "the outline alone, by default";
  // The count is checked too, since marks made but kept hidden would pass the line above.
  EXPECT_EQ(marks().markCount(), 0u);
  comfort().strongMark = true;
  // No new tap: the frame alone must mark the Hen, found while the choice was off.
  game.Step();
  EXPECT_EQ(Shown(FoundMarks::kRingName).size(), 1u) << "a target found before is marked too";
  comfort().strongMark = false;
  game.Step();
  EXPECT_TRUE(Shown(FoundMarks::kRingName).empty());
  EXPECT_TRUE(Shown(FoundMarks::kCheckName).empty());
}

TEST_F(StrongMark, ARebuildStartsWithoutMarks) {
  comfort().strongMark = true;
  Find("Hen");
  // Counts marked targets, not pieces: the Hen has a ring and a check, yet the count is 1.
  ASSERT_EQ(marks().markCount(), 1u);
  game.session().game().LevelRestart();
  // The rebuild gets four frames to finish before the layer is inspected.
  game.Step(4);
  EXPECT_EQ(marks().markCount(), 0u);
  EXPECT_TRUE(Shown(FoundMarks::kRingName).empty());
  // The Hen can be found again after the restart. Exactly one ring shows that none was left over,
  // and that the choice held without being set again.
  Find("Hen");
  EXPECT_EQ(Shown(FoundMarks::kRingName).size(), 1u);
}

}  // namespace
}  // namespace ts
