// The staging's ink: drawn by the target's Outline where the picture's
// renderer does not ink (timeseek_render_targets), or left to the renderer
// with the target's own outline off; either way the outline is as it was
// once the picture is taken.
#include "pictures/target_staging.h"

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "pictures/picture_look.h"
#include "platform/engine.h"
#include "platform/outline.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

struct InkCase {
  const char* what;
  float inkPixels;
  bool outlineOnBefore;
  // While staged.
  bool outlineOn;
  float width;  // when on
};

TEST(TargetStagingInk, IsTheOutlinesOrNoneAndPutBackAfterwards) {
  const Vec4 found{0.2f, 0.9f, 0.3f, 1.0f};
  const InkCase cases[] = {
      {"inked by its outline", 2.0f, false, true, 2.0f},
      {"inked by its outline, over the one it had on", 2.0f, true, true, 2.0f},
      {"inked by the renderer: its outline stays off", 0.0f, false, false, 0.0f},
      {"inked by the renderer: its own outline goes off", 0.0f, true, false, 0.0f},
  };
  for (const InkCase& c : cases) {
    GameFixture game({Sketch("Yard", {Target("Hen", {0, 1, 0})})});
    game.Start();
    game.Step(3);
    LevelManager& level = *game.session().game().currentLevel;
    GameObject& hen = *level.findObjs.at(0);
    Outline& own = *hen.GetComponent<Outline>();
    own.color = found;
    own.width = 5.0f;
    own.SetEnabled(c.outlineOnBefore);
    {
      const TargetStaging staging(game.engine(), level, 0, 0.0, c.inkPixels);
      ASSERT_EQ(hen.GetComponents<Outline>().size(), 1u) << c.what;
      EXPECT_EQ(own.enabled(), c.outlineOn) << c.what;
      if (c.outlineOn) {
        EXPECT_EQ(own.width, c.width) << c.what;
        EXPECT_EQ(own.color, picture_look::kInkColor) << c.what;
      }
    }
    EXPECT_EQ(own.enabled(), c.outlineOnBefore) << c.what;
    EXPECT_EQ(own.color, found) << c.what;
    EXPECT_EQ(own.width, 5.0f) << c.what;
    EXPECT_TRUE(game.errors.empty()) << c.what << ": " << game.errors.front();
  }
}

}  // namespace
}  // namespace ts
