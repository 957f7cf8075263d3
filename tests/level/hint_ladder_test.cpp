// The HINT button's ladder: when, where, then the camera glides there; the
// cooldown between answers; what a find drops; "not now" for a target that
// is not shown; the count on the result panel.
#include "level/hint_ladder.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/ads_service.h"
#include "control/player_controller.h"
#include "level/game_manager.h"
#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::LevelSketch;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;
using testing::TargetSketch;

// A frame of the fixture lasts 1/60 s, so this turns the ladder's seconds into frame counts for
// Step.
constexpr int kFramesPerSecond = 60;
constexpr const char* kButton = "Canvas/Console/Hint";

// A yard of ten seconds; the slider starts in its middle, at 5 s. The hen can
// be found at 2-4 s and 6-8 s, the cat only from 7 s.
LevelSketch Yard() {
  // The cat is hidden at the opening 5 s, so a test that has to tap it first moves the slider to
  // 0.8, which is 8 s and inside its span.
  TargetSketch cat = Target("Cat", {3, 0, 0});
  cat.activeSpan = {{7.0, 10.0}};
  LevelSketch level = Sketch("Yard", {Target("Hen", {-3, 0, 0}), cat});
  level.edit = [](nlohmann::json& file) {
    // One list for each target, in the sketch's order, of start and end pairs in seconds. They
    // drive the lit stretches, not the tapping: the hen has no active span and can be tapped at 5
    // s, outside both of its pairs. The pairs hold numbers, so the JSON library builds nested
    // arrays and not objects.
    file["components"][0]["findTimes"] = {{{2, 4}, {6, 8}}, {{7, 10}}};
  };
  return level;
}

class HintLadderTest : public ::testing::Test {
 protected:
  // The game starts inside this constructor, so a derived fixture that needs another level must
  // pass it in here; a sketch changed afterwards would come too late.
  explicit HintLadderTest(std::vector<LevelSketch> levels = {Yard()}) : game(std::move(levels)) {
    game.Start();
    // The level has to be built and handed to the manager before a tap can find anything.
    game.Step(3);
  }

  HintLadder& ladder() { return *ObjectAt(game.engine(), kButton).GetComponent<HintLadder>(); }
  Button& button() { return *ObjectAt(game.engine(), kButton).GetComponent<Button>(); }
  std::string TextOf(const std::string& path) {
    return ObjectAt(game.engine(), path).GetComponent<Text>()->text;
  }
  std::string label() { return TextOf(std::string(kButton) + "/Label"); }
  Rect RectOf(const std::string& path) {
    return ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect();
  }
  void PressHint() {
    // Goes through the pointer and the button, unlike the direct ladder().Press() that some tests
    // use to reach the ladder's own checks.
    game.Tap(RectOf(kButton).center());
    game.Step();  // the labels follow at the end of the frame
  }
  void WaitOutCooldown() {
    // The cast drops any fraction of a second before the multiplication, so this holds for
    // whole-second cooldowns: 15 s gives 902 frames. The two extra frames absorb rounding in the
    // summed frame times.
    game.Step(static_cast<int>(ladder().cooldownSeconds) * kFramesPerSecond + 2);
  }
  // The lit stretches over the slider, as parts of its track.
  std::vector<Vec2> LitStretches() {
    std::vector<Vec2> lit;
    const Transform& times =
        ObjectAt(game.engine(), "Canvas/Console/TimePanel/HintTimes").transform();
    for (int i = 0; i < times.childCount(); ++i) {
      GameObject& bar = times.GetChild(i).gameObject();
      // Bars not in use may remain as inactive children, so counting the children would overstate
      // the lit times. A hidden parent also makes the result empty.
      if (!bar.activeInHierarchy()) continue;
      const auto& rect = *bar.GetComponent<RectTransform>();
      // The anchors are fractions of the parent's width: x of the pair is the start and y the end,
      // so 2-4 s of ten reads as (0.2, 0.4).
      lit.emplace_back(rect.anchorMin.x, rect.anchorMax.x);
    }
    return lit;
  }
  Vec2 ScreenMiddle() {
    const ScreenSize screen = game.engine().screenSize();
    return Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) * 0.5f;
  }

  GameFixture game;
};

TEST_F(HintLadderTest, GivesWhenThenWhereThenGlidesThere) {
  PlayerController& controller = game.session().controller();
  ASSERT_EQ(label(), "HINT");
  ASSERT_TRUE(LitStretches().empty());

  PressHint();  // when
  const std::vector<Vec2> lit = LitStretches();
  ASSERT_EQ(lit.size(), 2u);
  // Seconds over the level's ten: 2/10 and 4/10 for the first stretch, 6/10 and 8/10 for the
  // second.
  EXPECT_NEAR(lit[0].x, 0.2f, 1e-5f);
  EXPECT_NEAR(lit[0].y, 0.4f, 1e-5f);
  EXPECT_NEAR(lit[1].x, 0.6f, 1e-5f);
  EXPECT_NEAR(lit[1].y, 0.8f, 1e-5f);
  EXPECT_FALSE(ObjectAt(game.engine(), "Canvas/Console/HintRing").activeInHierarchy());
  // nextStep() names what the coming press will give, while hintsTaken() counts the answers
  // already given, so after "when" they read kWhere and 1.
  EXPECT_EQ(ladder().nextStep(), HintLadder::Step::kWhere);
  EXPECT_EQ(ladder().hintsTaken(), 1);

  WaitOutCooldown();
  PressHint();  // where
  ASSERT_TRUE(ObjectAt(game.engine(), "Canvas/Console/HintRing").activeInHierarchy());
  const Rect ring = RectOf("Canvas/Console/HintRing");
  const Vec2 hen = game.ScreenPointOf("Hen");
  EXPECT_NEAR(ring.center().x, hen.x, 1.0f);
  EXPECT_NEAR(ring.center().y, hen.y, 1.0f);
  EXPECT_GE(ring.size().x, 100.0f);
  EXPECT_EQ(LitStretches().size(), 2u) << "the lit times stay";
  // viewMax is the widest view and viewMin the closest, so a view still at its maximum shows that
  // "where" left the camera alone.
  EXPECT_EQ(controller.view, controller.viewMax) << "no glide yet";
  EXPECT_EQ(ladder().hintsTaken(), 2);

  WaitOutCooldown();
  PressHint();  // there
  EXPECT_FALSE(controller.isControl) << "the glide has the camera";
  // Here the multiplication comes before the cast, so a glide of a fractional length is still
  // waited out in full.
  game.Step(static_cast<int>(ladder().glideSeconds * kFramesPerSecond) + 2);
  EXPECT_TRUE(controller.isControl);
  EXPECT_FLOAT_EQ(controller.view, controller.viewMin);
  // The camera has moved, so the screen point taken before the glide no longer holds and the hen
  // has to be projected again.
  const Vec2 centred = game.ScreenPointOf("Hen");
  EXPECT_NEAR(centred.x, ScreenMiddle().x, 1.0f);
  EXPECT_NEAR(centred.y, ScreenMiddle().y, 1.0f);
  const Rect followed = RectOf("Canvas/Console/HintRing");
  EXPECT_NEAR(followed.center().x, centred.x, 1.0f) << "the ring follows the target";
  EXPECT_EQ(ladder().hintsTaken(), 3);
}

TEST_F(HintLadderTest, CountsDownItsCooldownAndCannotBePressedMeanwhile) {
  PressHint();
  EXPECT_FALSE(button().interactable);
  // The few frames of the press have already run, leaving a little under 15 s; the label does not
  // cut that down to 0:14.
  EXPECT_EQ(label(), "0:15");
  game.Step(kFramesPerSecond);
  EXPECT_EQ(label(), "0:14");
  ladder().Press();  // as a shortcut would: still waiting
  EXPECT_EQ(ladder().hintsTaken(), 1);
  EXPECT_EQ(ladder().nextStep(), HintLadder::Step::kWhere);

  // With the second above this makes 14 s, so a little under one second is left: the label must
  // not reach zero while the button is still disabled.
  game.Step(13 * kFramesPerSecond);
  EXPECT_EQ(label(), "0:01");
  EXPECT_FALSE(button().interactable);
  game.Step(kFramesPerSecond + 2);
  EXPECT_TRUE(button().interactable);
  EXPECT_EQ(label(), "HINT");
  PressHint();
  EXPECT_EQ(ladder().hintsTaken(), 2);
  EXPECT_EQ(label(), "0:15");
}

TEST_F(HintLadderTest, AFindDropsTheHintAndStartsTheNextTargetAtWhen) {
  PressHint();
  WaitOutCooldown();
  PressHint();
  ASSERT_TRUE(ObjectAt(game.engine(), "Canvas/Console/HintRing").activeInHierarchy());
  // Makes sure the cooldown of the second answer is still running, or the check after the find
  // would prove nothing.
  ASSERT_FALSE(button().interactable);

  game.Tap(game.ScreenPointOf("Hen"));
  game.Step();
  EXPECT_TRUE(LitStretches().empty());
  EXPECT_FALSE(ObjectAt(game.engine(), "Canvas/Console/HintRing").activeInHierarchy());
  EXPECT_EQ(ladder().nextStep(), HintLadder::Step::kWhen);
  EXPECT_TRUE(button().interactable) << "the cooldown ended with the find";
  EXPECT_EQ(label(), "HINT");

  PressHint();  // the cat's own times
  const std::vector<Vec2> lit = LitStretches();
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_NEAR(lit[0].x, 0.7f, 1e-5f);
  EXPECT_NEAR(lit[0].y, 1.0f, 1e-5f);
  // The find resets the step but not the count, which runs over the whole level: two for the hen
  // and one for the cat. "When" is answered although the cat is hidden at 5 s.
  EXPECT_EQ(ladder().hintsTaken(), 3);
}

// The target sought cannot be seen now: "where" says so and waits for it.
struct NotShownCase {
  const char* name;
  // Changes the sketch before the level is built from it.
  std::function<void(TargetSketch&)> hide;
  // Acts on the running game, so that the same press can then be answered.
  std::function<void(GameFixture&)> reveal;
};

// GoogleTest finds this by the argument's type, so it must stay in the type's namespace; without
// it a failure would print the parameter as raw bytes.
void PrintTo(const NotShownCase& c, std::ostream* out) {
  *out << c.name;
}

LevelSketch YardWith(const NotShownCase& c) {
  LevelSketch level = Yard();
  // The first target is the one sought at the start. Yard's find times stay in place, so the first
  // press still answers "when".
  c.hide(level.targets[0]);
  return level;
}

class HintNotNow : public HintLadderTest, public ::testing::WithParamInterface<NotShownCase> {
 protected:
  // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
  // the fixture.
  HintNotNow() : HintLadderTest({YardWith(GetParam())}) {}
};

TEST_P(HintNotNow, SaysSoAndKeepsTheStep) {
  PressHint();  // when
  WaitOutCooldown();
  PressHint();
  EXPECT_EQ(label(), "NOT NOW: TRY THE LIT TIMES");
  EXPECT_FALSE(ObjectAt(game.engine(), "Canvas/Console/HintRing").activeInHierarchy());
  EXPECT_EQ(ladder().nextStep(), HintLadder::Step::kWhere);
  EXPECT_EQ(ladder().hintsTaken(), 1);
  EXPECT_TRUE(button().interactable) << "no cooldown for an answer not given";
  // The notice takes the place of the button's word for noticeSeconds, then the word returns
  // without another press.
  game.Step(static_cast<int>(ladder().noticeSeconds * kFramesPerSecond) + 2);
  EXPECT_EQ(label(), "HINT");

  GetParam().reveal(game);
  // The new slider value or position needs frames to take effect before the ladder looks for the
  // target again.
  game.Step(3);
  PressHint();
  EXPECT_TRUE(ObjectAt(game.engine(), "Canvas/Console/HintRing").activeInHierarchy());
  EXPECT_EQ(ladder().nextStep(), HintLadder::Step::kThere);
  EXPECT_EQ(ladder().hintsTaken(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, HintNotNow,
    ::testing::Values(
        NotShownCase{"HiddenAtThisTime",
                     [](TargetSketch& hen) {
                       // The slider opens at 5 s, before this span; the reveal's 0.7 is 7 s,
                       // inside it.
                       hen.activeSpan = {{6.0, 8.0}};
                     },
                     [](GameFixture& game) { game.session().controller().slider->SetValue(0.7f); }},
        NotShownCase{"OffTheScreen",
                     [](TargetSketch& hen) {
                       // The hen is active here but stands outside the view, so being active is
                       // not enough for "where" to be answered.
                       hen.position = {30, 0, 0};
                     },
                     [](GameFixture& game) {
                       game.TargetObject("Hen").transform().SetPosition(Vec3(-3, 0, 0));
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The glide ends with the target in the middle, or as near as the pan limits
// allow, and the view zoomed in as far as it goes.
struct GlideCase {
  const char* name;
  bool isOrtho;
  float camView;
  Vec3 target;
  bool centred;  // false: beyond the pan limits
};

void PrintTo(const GlideCase& c, std::ostream* out) {
  *out << c.name;
}

LevelSketch GlideLevel(const GlideCase& c) {
  // No find times are added, so the ladder passes over "when" and two presses are enough to start
  // the glide.
  LevelSketch level = Sketch("Field", {Target("Post", c.target)});
  level.isOrtho = c.isOrtho;
  level.camView = c.camView;
  return level;
}

class HintGlide : public HintLadderTest, public ::testing::WithParamInterface<GlideCase> {
 protected:
  HintGlide() : HintLadderTest({GlideLevel(GetParam())}) {}
};

TEST_P(HintGlide, EndsOnTheTargetWithTheViewInItsRange) {
  HintLadder& hints = ladder();
  hints.cooldownSeconds = 0.0f;
  PressHint();  // no stretches written: this is "where"
  ASSERT_EQ(hints.nextStep(), HintLadder::Step::kThere);
  PressHint();
  game.Step(static_cast<int>(hints.glideSeconds * kFramesPerSecond) + 2);
  PlayerController& controller = game.session().controller();
  EXPECT_TRUE(controller.isControl);
  EXPECT_FLOAT_EQ(controller.view, controller.viewMin);
  // EXPECT_FLOAT_EQ lets a value a few rounding steps too low pass; this holds the view strictly
  // inside its range.
  EXPECT_GE(controller.view, controller.viewMin);
  EXPECT_LE(controller.view, controller.viewMax);
  const Vec3 pan = controller.cam->transform().localPosition();
  // The pan is the camera's local position, zero at rest; the small slack allows for rounding at
  // the limits.
  EXPECT_GE(pan.x, controller.panMin - 1e-4f);
  EXPECT_LE(pan.x, controller.panMax + 1e-4f);
  EXPECT_GE(pan.y, controller.panMin - 1e-4f);
  EXPECT_LE(pan.y, controller.panMax + 1e-4f);
  const Vec2 seen = game.ScreenPointOf("Post");
  if (GetParam().centred) {
    EXPECT_NEAR(seen.x, ScreenMiddle().x, 1.0f);
    EXPECT_NEAR(seen.y, ScreenMiddle().y, 1.0f);
  } else {
    // The post at x = 5 would need a pan beyond panMax, so the glide stops exactly at the limit
    // and the post stays off centre.
    EXPECT_FLOAT_EQ(pan.x, controller.panMax) << "as far towards it as the limits go";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HintGlide,
    ::testing::Values(GlideCase{"Orthographic", true, 10.0f, {-3, 0, 0}, true},
                      GlideCase{"Perspective", false, 60.0f, {2, 0, 1}, true},
                      GlideCase{"BeyondThePanLimits", true, 10.0f, {5, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintLadderTest, TheResultPanelCountsTheLevelsHintsAndARebuildStartsAgain) {
  ladder().cooldownSeconds = 0.0f;
  PressHint();
  PressHint();
  game.Tap(game.ScreenPointOf("Hen"));
  game.session().controller().slider->SetValue(0.8f);
  // Lets the timeline show the cat at 8 s before its screen point is tapped.
  game.Step(3);
  game.Tap(game.ScreenPointOf("Cat"));
  // 80 frames are about 1.33 s, past the 1.2 s after which the result panel opens.
  game.Step(80);
  ASSERT_TRUE(ObjectAt(game.engine(), "Canvas/Result").activeInHierarchy());
  EXPECT_EQ(TextOf("Canvas/Result/Hints"), "HINTS: 2");
  const Rect count = RectOf("Canvas/Result/Hints");
  for (const char* other : {"Star0", "Star1", "Star2", "Record", "Next"}) {
    const Rect rect = RectOf(std::string("Canvas/Result/") + other);
    // Two rectangles are apart when one ends before the other begins on at least one axis;
    // touching edges are allowed.
    EXPECT_TRUE(count.max.x <= rect.min.x || rect.max.x <= count.min.x ||
                count.max.y <= rect.min.y || rect.max.y <= count.min.y)
        << "the count is over " << other;
  }

  game.session().game().LevelRestart();
  game.Step(5);
  EXPECT_EQ(ladder().hintsTaken(), 0);
  // The restart has hidden the panel, yet its text must already be back at zero for the next
  // result.
  EXPECT_EQ(TextOf("Canvas/Result/Hints"), "HINTS: 0");
  EXPECT_TRUE(LitStretches().empty());
}

TEST_F(HintLadderTest, ARestartDuringTheGlideLeavesTheNewLevelItsOwnView) {
  ladder().cooldownSeconds = 0.0f;
  PressHint();
  PressHint();
  PressHint();
  PlayerController& controller = game.session().controller();
  ASSERT_TRUE(controller.isGliding());
  game.session().game().LevelRestart();
  // Runs past the whole length of the old glide, so one that survived the restart would have
  // reached its end and left the view zoomed in.
  game.Step(static_cast<int>(ladder().glideSeconds * kFramesPerSecond) + 5);
  EXPECT_FALSE(controller.isGliding());
  EXPECT_TRUE(controller.isControl);
  EXPECT_FLOAT_EQ(controller.view, controller.viewMax);
  EXPECT_EQ(controller.cam->transform().localPosition(), Vec3(0.0f));
}

TEST_F(HintLadderTest, TheCountFollowsTheLanguage) {
  // With a cooldown running the label would show the time left, and the translated word could not
  // be checked.
  ladder().cooldownSeconds = 0.0f;
  PressHint();
  // Switched after the hint was counted, so the result text must combine the earlier count with
  // the new language.
  FindLocalizer(game.engine())->SetLanguage(Language::kChinese);
  game.Step();
  EXPECT_EQ(label(), "提示");
  game.Tap(game.ScreenPointOf("Hen"));
  game.session().controller().slider->SetValue(0.8f);
  game.Step(3);
  game.Tap(game.ScreenPointOf("Cat"));
  game.Step(80);
  ASSERT_TRUE(ObjectAt(game.engine(), "Canvas/Result").activeInHierarchy());
  EXPECT_EQ(TextOf("Canvas/Result/Hints"), "提示：1 次");
}

// While a panel covers play or an advertisement shows, the button does nothing.
struct CoverCase {
  const char* name;
  std::function<void(GameFixture&)> cover;
};

void PrintTo(const CoverCase& c, std::ostream* out) {
  *out << c.name;
}

class HintCovered : public HintLadderTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(HintCovered, DoesNothing) {
  AdsService::Of(game.engine()).ForceFill(AdsFill::kFull);
  // 150 frames are 2.5 s. The forced fill has to come first and the cover last, since the rewarded
  // video needs a loaded advertisement to show.
  game.Step(150);  // an advertisement loads
  GetParam().cover(game);
  game.Step(2);
  ASSERT_TRUE(game.session().game().isPlayCovered());
  // Called directly, because a tap might be stopped by the covering screen and never test the
  // ladder's own refusal.
  ladder().Press();
  game.Step();
  EXPECT_EQ(ladder().hintsTaken(), 0);
  EXPECT_TRUE(LitStretches().empty());
  // The word unchanged means that the refused press started neither a cooldown nor the "not now"
  // notice.
  EXPECT_EQ(label(), "HINT");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HintCovered,
    ::testing::Values(
        CoverCase{
            "Settings",
            [](GameFixture& game) { ObjectAt(game.engine(), "Canvas/Settings").SetActive(true); }},
        CoverCase{"RewardedVideo",
                  [](GameFixture& game) {
                    game.session().profile().gameObject().GetComponent<AdsManager>()->RewardAd(1);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
