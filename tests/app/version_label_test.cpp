// The settings screen's version line: the project's version, in the language
// read, low in the middle of the screen, clear of the advertisement banner and
// out of the way of every control.
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"
#include "timeseek_version.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

constexpr const char* kLabel = "Canvas/Settings/Version";

class VersionLine : public ::testing::Test {
 protected:
  VersionLine() : game({Sketch("Yard", {Target("Crate", {0, 0, 0})})}) {
    game.Start();
    game.Step(3);
    Press("Canvas/Console/Menu");
  }
  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
    game.Step();  // the labels follow at the end of the frame
  }
  std::string Shown() { return ObjectAt(game.engine(), kLabel).GetComponent<Text>()->text; }
  Rect CanvasRectOf(const std::string& path) {
    return ObjectAt(game.engine(), path).GetComponent<RectTransform>()->canvasRect();
  }

  GameFixture game;
};

TEST_F(VersionLine, SaysTheVersionInTheLanguageRead) {
  ASSERT_TRUE(ObjectAt(game.engine(), kLabel).activeInHierarchy());
  const std::string version(kGameVersion);
  EXPECT_EQ(Shown(), "Version " + version);
  Press("Canvas/Settings/Language");
  EXPECT_EQ(Shown(), "版本 " + version);
  Press("Canvas/Settings/Language");
  EXPECT_EQ(Shown(), "Version " + version);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// The advertisement banner covers the foot of every screen while it shows, so
// the line sits just above it, bottom-anchored and centred, well below the
// lowest button.
TEST_F(VersionLine, SitsJustAboveTheBannerInTheMiddleAndIsNoControl) {
  const Rect screen = CanvasRectOf("Canvas/Settings");
  const Rect line = CanvasRectOf(kLabel);
  const float bannerTop = CanvasRectOf("Ads/Banner").max.y - screen.min.y;
  EXPECT_GE(line.min.y - screen.min.y, bannerTop + 10.0f);
  EXPECT_LE(line.max.y - screen.min.y, bannerTop + 64.0f);
  EXPECT_LT(line.max.y, CanvasRectOf("Canvas/Settings/NextGame").min.y - 100.0f);
  EXPECT_NEAR(line.center().x, screen.center().x, 0.5f);
  EXPECT_EQ(ObjectAt(game.engine(), kLabel).GetComponent<Button>(), nullptr);
  // A tap on it leaves the settings screen as it is.
  Press(kLabel);
  EXPECT_TRUE(ObjectAt(game.engine(), "Canvas/Settings").activeInHierarchy());
}

}  // namespace
}  // namespace ts
