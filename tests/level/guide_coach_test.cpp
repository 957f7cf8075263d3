// The tutorial guide as a new player meets it: each step's panel keeps off
// the target it talks about (wherever that stands, shown now or not), each
// step shows its label in the language read, and step 1's gestures are
// passed by doing them, a drag that pans and then a pinch, with the saved
// progress untouched.
#include "level/guide_coach.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/target_on_screen.h"
#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/camera.h"
#include "platform/ui/rect_transform.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

constexpr const char* kStep0 = "Canvas/Guide/Step0";
constexpr const char* kStep1 = "Canvas/Guide/Step1";

class NewPlayer : public ::testing::Test {
 protected:
  explicit NewPlayer(Vec3 where = Vec3(0.0f), std::optional<std::pair<double, double>> span = {})
      : game({Sketch("Yard", {[&] {
                       auto hen = Target("Hen", where);
                       hen.size = 0.8f;  // about as large as a target shows at the widest view
                       hen.activeSpan = span;
                       return hen;
                     }()})},
             GameFixture::Profile::kNewPlayer) {
    game.Start();
    game.Step(3);
    Press("Canvas/Terms/Accept");
    game.Step(40);
  }
  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
  }
  Rect RectOf(const std::string& path) {
    return ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect();
  }
  Rect TargetRect() {
    return *TargetPlaceOnScreen(game.TargetObject("Hen"), *Camera::main(game.engine()),
                                game.engine().screenSize());
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  // Step 1 as the second level shows it.
  void ShowStep1() {
    PlayerSetting& profile = game.session().profile();
    Press(kStep0);
    game.Step(80);
    profile.guideNum = 1;
    profile.StartGuide();
    game.Step(2);
  }
  GuideCoach& coach() {
    return *ObjectAt(game.engine(), "Canvas/Guide").GetComponent<GuideCoach>();
  }
  std::string Caption() {
    return ObjectAt(game.engine(), "Canvas/Guide/Step1/Caption").GetComponent<Text>()->text;
  }

  GameFixture game;
};

struct Place {
  const char* name;
  Vec3 world;
  std::optional<std::pair<double, double>> span;  // when the target is shown
};

class PanelsBesideTheTarget : public NewPlayer, public ::testing::WithParamInterface<Place> {
 protected:
  PanelsBesideTheTarget() : NewPlayer(GetParam().world, GetParam().span) {}
};

TEST_P(PanelsBesideTheTarget, NeverCoverIt) {
  ASSERT_TRUE(ObjectAt(game.engine(), kStep0).activeInHierarchy());
  const Rect target = TargetRect();
  EXPECT_FALSE(Overlap(RectOf(kStep0), target)) << "step 0 over the target";
  ShowStep1();
  ASSERT_TRUE(ObjectAt(game.engine(), kStep1).activeInHierarchy());
  EXPECT_FALSE(Overlap(RectOf(kStep1), target)) << "step 1 over the target";
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// The view looks down on the yard: a target further back stands higher on the
// screen. One hidden at the start is kept clear of all the same.
INSTANTIATE_TEST_SUITE_P(
    Targets, PanelsBesideTheTarget,
    ::testing::Values(Place{"Middle", {0, 0, 0}, {}}, Place{"High", {0, 0, 7}, {}},
                      Place{"Higher", {2, 0, 4}, {}}, Place{"Low", {0, 0, -5}, {}},
                      Place{"Lower", {-2, 0, -3}, {}},
                      Place{"HighAndOnlyLater", {0, 0, 6}, std::pair{8.0, 10.0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(NewPlayer, PanelsMoveAsTheTargetDoes) {
  // A target high on the screen sends the panel below it, a low one above.
  GameObject& hen = game.TargetObject("Hen");
  hen.transform().SetLocalPosition(Vec3(0, 0, 7));
  game.Step();
  EXPECT_LT(RectOf(kStep0).max.y, TargetRect().min.y);
  hen.transform().SetLocalPosition(Vec3(0, 0, -5));
  game.Step();
  EXPECT_GT(RectOf(kStep0).min.y, TargetRect().max.y);
}

struct Labels {
  const char* name;
  Language language;
  const char* step0;
  const char* step1;
};

class StepLabels : public NewPlayer, public ::testing::WithParamInterface<Labels> {};

TEST_P(StepLabels, AreShownWithEachStep) {
  FindLocalizer(game.engine())->SetLanguage(GetParam().language);
  game.Step();
  const auto label = [&](const char* step) -> std::string {
    GameObject& object = ObjectAt(game.engine(), std::string(step) + "/Label");
    EXPECT_TRUE(object.activeInHierarchy()) << step;
    EXPECT_TRUE(RectOf(step).Contains(RectOf(std::string(step) + "/Label").center())) << step;
    return object.GetComponent<Text>()->text;
  };
  EXPECT_EQ(label(kStep0), GetParam().step0);
  ShowStep1();
  EXPECT_EQ(label(kStep1), GetParam().step1);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StepLabels,
    ::testing::Values(Labels{"English", Language::kEnglish, "TIME SLIDER", "LOOK AROUND"},
                      Labels{"Chinese", Language::kChinese, "时间滑条", "四处看看"}),
    [](const auto& info) { return info.param.name; });

// A point of the scene clear of the panel, the slider and the top band.
Vec2 FreePoint(const Rect& panel, Vec2 screen) {
  const float y = panel.center().y > screen.y * 0.5f ? panel.min.y - 120.0f : panel.max.y + 120.0f;
  return Vec2(screen.x * 0.15f, y);  // beside the target, not on it
}

TEST_F(NewPlayer, Step1IsPassedByPanningAndThenPinching) {
  ShowStep1();
  PlayerSetting& profile = game.session().profile();
  ASSERT_EQ(coach().lesson(), GuideCoach::Lesson::kPan);
  EXPECT_EQ(Caption(), "Drag to look around");
  const Vec2 screen(static_cast<float>(game.engine().screenSize().width),
                    static_cast<float>(game.engine().screenSize().height));
  const Vec2 start = FreePoint(RectOf(kStep1), screen);

  // A pinch first does not pass the drag.
  const auto pinch = [&](float spread, TouchPhase phase) {
    InputFrame frame;
    const Vec2 middle(screen.x * 0.5f, start.y);
    frame.touches = {Touch{0, middle - Vec2(spread, 0), phase},
                     Touch{1, middle + Vec2(spread, 0), phase}};
    frame.pointerPosition = middle - Vec2(spread, 0);
    frame.primaryHeld = true;
    game.session().headless().QueueInput(frame);
    game.Step();
  };
  // A drag on the scene, a few pixels a frame.
  game.Press(start);
  for (int i = 1; i <= 30; ++i) {
    game.session().headless().QueueInput(InputFrame{start + Vec2(8.0f * i, 0), true, {}, 0.0f, {}});
    game.Step();
  }
  game.Release(start + Vec2(240, 0));
  EXPECT_EQ(coach().lesson(), GuideCoach::Lesson::kPinch);
  EXPECT_EQ(Caption(), "Pinch to zoom in");
  EXPECT_TRUE(ObjectAt(game.engine(), kStep1).activeInHierarchy());  // not passed yet

  pinch(40.0f, TouchPhase::kBegan);
  for (int i = 1; i <= 20; ++i) pinch(40.0f + 8.0f * i, TouchPhase::kMoved);
  game.Release(start);
  EXPECT_EQ(coach().lesson(), GuideCoach::Lesson::kDone);
  game.Step(80);  // the guide fades out as its button would close it
  EXPECT_FALSE(ObjectAt(game.engine(), "Canvas/Guide").activeInHierarchy());
  EXPECT_EQ(profile.guideNum, 1);  // the saved progress moves on only with the level
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(NewPlayer, ADragOnThePanelOrATapIsNoPan) {
  ShowStep1();
  const Rect panel = RectOf(kStep1);
  game.Press(panel.center());
  for (int i = 1; i <= 30; ++i) {
    game.session().headless().QueueInput(
        InputFrame{panel.center() + Vec2(8.0f * i, 0), true, {}, 0.0f, {}});
    game.Step();
  }
  game.Release(panel.center());
  EXPECT_EQ(coach().lesson(), GuideCoach::Lesson::kPan);
}

TEST_F(NewPlayer, TheHandMovesUnlessMotionIsReduced) {
  ShowStep1();
  RectTransform& hand = *coach().hand;
  const Vec2 before = hand.anchoredPosition;
  game.Step(20);
  EXPECT_NE(hand.anchoredPosition, before);

  coach().reduceMotion = true;
  game.Step();
  const Vec2 still = hand.anchoredPosition;
  game.Step(20);
  EXPECT_EQ(hand.anchoredPosition, still);
}

}  // namespace
}  // namespace ts
