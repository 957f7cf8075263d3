// The player's gestures: tap to pick, drag to pan, pinch to zoom, and the
// time popup over the slider.
#include "control/player_controller.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_draw_list.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

// Every test gets a fresh game with the gull at the level's middle and the boat beside it. The
// constructor steps two frames, so test bodies start on a running level.
class Gestures : public ::testing::Test {
 protected:
  Gestures() : game({Sketch("Harbour", {Target("Gull", {0, 0, 0}), Target("Boat", {3, 0, 0})})}) {
    game.Start();
    game.Step(2);
  }
  PlayerController& controller() { return game.session().controller(); }
  // The popup is shown and hidden by its scale: 0 is hidden, 1 is fully shown.
  Transform& popup() { return controller().msg->transform(); }
  // Maps a slider value from 0 to 1 linearly onto the track, at mid height. On a track from x =
  // 100 to x = 500, a value of 0.75 lies at 400.
  Vec2 SliderPoint(float value) {
    const Rect area = controller().slider->gameObject().GetComponent<RectTransform>()->screenRect();
    return Vec2(area.min.x + value * area.size().x, area.center().y);
  }
  // One call is one frame, and the list holds all the fingers down in it. Phases are the caller's
  // job: a pinch needs a frame of kBegan before its kMoved frames.
  void Touches(std::vector<Touch> touches) {
    InputFrame frame;
    frame.touches = std::move(touches);
    game.session().headless().QueueInput(frame);
    game.Step();
  }

  GameFixture game;
};

TEST_F(Gestures, NothingWorksWithInputOff) {
  controller().isControl = false;
  // Kept to show that the slider's change was not taken as a time change, although the slider
  // itself moved.
  const float changeTime = controller().changeTime;
  game.Tap(game.ScreenPointOf("Gull"));
  game.Press(SliderPoint(0.9f));  // the slider still moves: it is the interface's
  EXPECT_EQ(game.session().game().stepIndex, 0);
  EXPECT_EQ(controller().changeTime, changeTime);
  EXPECT_EQ(popup().localScale().x, 0.0f);  // held slider, but no popup
}

// The popup's words, in each language the interface speaks.
struct PopupWords {
  const char* name;
  Language language;
  const char* now;
  const char* future;
  const char* past;
};

class TimePopup : public Gestures, public ::testing::WithParamInterface<PopupWords> {
 protected:
  // Runs after the base has started the game and before the test body, so the popup's words are
  // asked for in this language.
  TimePopup() { FindLocalizer(game.engine())->SetLanguage(GetParam().language); }
};

TEST_P(TimePopup, HoldingTheSliderShowsNowAndIgnoresTaps) {
  // The slider rests at 0.5, so pressing there holds it without changing its value. That is why
  // the popup says now and neither past nor future.
  game.Press(SliderPoint(0.5f));
  EXPECT_TRUE(controller().isSliding);
  EXPECT_EQ(controller().msgTime->text, GetParam().now);
  game.Step(30);  // the show tween ends at scale 1
  EXPECT_EQ(popup().localScale().x, 1.0f);
  EXPECT_EQ(game.session().game().stepIndex, 0);

  game.Release(SliderPoint(0.5f));
  EXPECT_FALSE(controller().isSliding);
  // Comes right after the release, while the popup is still shrinking, so input must return with
  // the release and not with the end of the tween.
  game.Tap(game.ScreenPointOf("Gull"));  // the hide tween runs; input works again
  EXPECT_EQ(game.session().game().stepIndex, 1);
  game.Step(20);
  EXPECT_EQ(popup().localScale().x, 0.0f);
}

TEST_P(TimePopup, SliderChangesSayPastOrFutureAtMostEveryTenthOfASecond) {
  Slider& slider = *controller().slider;
  // Ten frames are about 0.17 s, which puts the first change beyond the tenth of a second in which
  // changes are ignored.
  game.Step(10);
  // The value is compared with lastValue, still 0.5 here, and a larger one reads as the future.
  slider.SetValue(0.7f);
  EXPECT_EQ(controller().msgTime->text, GetParam().future);
  EXPECT_EQ(controller().lastValue, 0.7f);
  game.Step(3);  // 0.05 s later: ignored, lastValue stays
  slider.SetValue(0.2f);
  EXPECT_EQ(controller().msgTime->text, GetParam().future);
  EXPECT_EQ(controller().lastValue, 0.7f);
  // Together with the three frames above this makes 9, or 0.15 s since the last accepted change,
  // so the next one counts again.
  game.Step(6);
  slider.SetValue(0.7f);  // the same value as lastValue reads as the past
  EXPECT_EQ(controller().msgTime->text, GetParam().past);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TimePopup,
    ::testing::Values(PopupWords{"Chinese", Language::kChinese, "现在", "未来", "过去"},
                      PopupWords{"English", Language::kEnglish, "NOW", "FUTURE", "PAST"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Gestures, PinchChangesTheViewByRateWithinItsLimits) {
  Camera& camera = *controller().mainCam;
  controller().view = 8.0f;  // zoomed in, so that the wider view has room
  Touches(
      {Touch{0, Vec2(300, 900), TouchPhase::kBegan}, Touch{1, Vec2(600, 900), TouchPhase::kBegan}});
  EXPECT_EQ(controller().pinchStartDist, 300.0f);
  // The fingers close from 300 to 250 pixels, which widens the view by about 0.033 in this frame.
  Touches(
      {Touch{0, Vec2(325, 900), TouchPhase::kMoved}, Touch{1, Vec2(575, 900), TouchPhase::kMoved}});
  // 1/60 s × (300 − 250) / 100 × 4
  EXPECT_FLOAT_EQ(controller().view, 8.0f + (1.0f / 60.0f) * 0.5f * 4.0f);
  EXPECT_EQ(camera.orthographicSize, controller().view);
  const float view = controller().view;
  // The distance does change here, to 245, but both fingers have to be in the moved phase for a
  // zoom.
  Touches({Touch{0, Vec2(330, 900), TouchPhase::kMoved},
           Touch{1, Vec2(575, 900), TouchPhase::kStationary}});
  EXPECT_EQ(controller().view, view);  // a resting finger does not zoom
  for (int i = 0; i < 600; ++i) {
    Touches({Touch{0, Vec2(100, 900), TouchPhase::kMoved},
             Touch{1, Vec2(110, 900), TouchPhase::kMoved}});
  }
  EXPECT_EQ(controller().view, controller().viewMax);  // clamped to the widest view
}

TEST(PerspectiveZoom, APinchChangesTheFieldOfViewWithinItsLimitsAndThePanLimitFollows) {
  auto level = Sketch("Dock", {Target("Crane", {-4, 0, 4}), Target("Buoy", {4, 0, 4})});
  level.isOrtho = false;
  level.camView = 50.0f;
  GameFixture game({level});
  game.Start();
  game.Step(2);
  PlayerController& c = game.session().controller();
  Camera& camera = *c.mainCam;
  const float size = camera.orthographicSize;
  // Sends one frame with both fingers in the same phase.
  auto touches = [&](Vec2 a, Vec2 b, TouchPhase phase) {
    InputFrame frame;
    frame.touches = {Touch{0, a, phase}, Touch{1, b, phase}};
    game.session().headless().QueueInput(frame);
    game.Step();
  };

  touches(Vec2(400, 900), Vec2(600, 900), TouchPhase::kBegan);
  // The distance doubles from 200 to 400, so the step is -2 × 4 / 60, about -0.13 degrees.
  touches(Vec2(300, 900), Vec2(700, 900), TouchPhase::kMoved);  // spread: closer
  EXPECT_FLOAT_EQ(c.view, 50.0f + (1.0f / 60.0f) * ((200.0f - 400.0f) / 100.0f) * 4.0f);
  EXPECT_EQ(camera.fieldOfView, c.view);
  // The same positions are repeated, and the zoom still goes on, because its rate comes from the
  // distance at the pinch's start and not from the last frame. At 800 against 200 pixels that is
  // -0.4 degrees a frame, so the limit is reached after some 63 frames.
  for (int i = 0; i < 300; ++i) touches(Vec2(100, 900), Vec2(900, 900), TouchPhase::kMoved);
  EXPECT_EQ(c.view, c.viewMin);
  EXPECT_EQ(camera.fieldOfView, 25.0f);
  EXPECT_EQ(camera.orthographicSize, size);  // not the perspective camera's zoom
  // Half the angle shows a little less than half the width.
  const float wider = std::tan(glm::radians(25.0f)) / std::tan(glm::radians(12.5f));
  // The room to pan is what the widest view shows beyond the present one. Here wider is about
  // 2.10, which leaves about 1.10 times multi to each side.
  EXPECT_FLOAT_EQ(c.panMax, c.multi * (wider - 1.0f));
  EXPECT_FLOAT_EQ(c.panMin, -c.panMax);

  // A new kBegan frame sets a new starting distance of 400, so closing to 100 widens by 0.2
  // degrees a frame and covers the 25 degrees in about 125.
  touches(Vec2(300, 900), Vec2(700, 900), TouchPhase::kBegan);
  for (int i = 0; i < 300; ++i) touches(Vec2(450, 900), Vec2(550, 900), TouchPhase::kMoved);
  EXPECT_EQ(camera.fieldOfView, 50.0f);  // pinched back out to the widest view
  // At the widest view the ratio is 1, so no room to pan remains.
  EXPECT_EQ(c.panMax, 0.0f);
}

struct PanCase {
  const char* name;
  bool isOrtho;
  float camView;
  ScreenSize screen;
};

class PanAtTheClosestView : public ::testing::TestWithParam<PanCase> {};

// However far the player drags at the closest view, the middle of the screen
// stays on the part of the level that the widest view shows on a 9:16 screen.
TEST_P(PanAtTheClosestView, KeepsTheLevelOnTheScreen) {
  auto level = Sketch("Dock", {Target("Crane", {-4, 0, 4}), Target("Buoy", {4, 0, 4})});
  level.isOrtho = GetParam().isOrtho;
  level.camView = GetParam().camView;
  GameFixture game({level});
  game.session().headless().SetScreenSize(GetParam().screen);
  game.Start();
  game.Step(2);
  PlayerController& c = game.session().controller();
  // The pan range follows the controller's view, so setting it is enough to open the range of the
  // closest zoom.
  c.view = c.viewMin;
  Camera& camera = *c.mainCam;
  const Transform& rig = *camera.transform().parent();
  // Panning moves the camera beneath this parent, so origin stays a fixed point to measure the pan
  // from.
  const Vec3 origin = rig.position();
  const float depth = glm::dot(Vec3(0.0f) - origin, rig.forward());  // to the level's plane
  const float halfHeight = GetParam().isOrtho
                               ? GetParam().camView
                               : depth * std::tan(glm::radians(GetParam().camView) * 0.5f);
  // The bound is 9:16 on the narrow phones too. Their fitted view is taller than the authored
  // frame, and the extra height must not become room to pan.
  const float halfWidth = halfHeight * 9.0f / 16.0f;
  const Vec2 screen(static_cast<float>(GetParam().screen.width),
                    static_cast<float>(GetParam().screen.height));
  const Vec2 start = screen * Vec2(0.5f, 0.55f);

  // The camera is not put back between directions, so each later drag starts from where the one
  // before left it.
  for (const Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    game.Press(start);
    // Forty moves of 100 pixels run far past the screen's edge, enough to press the pan against
    // its limit.
    for (int i = 1; i <= 40; ++i) game.Press(start + step * (100.0f * i));
    game.Release(start + step * 4000.0f);
    const Ray ray = camera.ScreenPointToRay(Vec3(screen * 0.5f, 0.0f));
    // Meets the ray through the screen's middle with the level's plane: the distance to the plane
    // along the view direction, divided by how fast the ray advances in it. A plane 10 ahead and a
    // ray advancing 0.5 per unit meet at 20.
    const float along = glm::dot(origin + rig.forward() * depth - ray.origin, rig.forward()) /
                        glm::dot(ray.direction, rig.forward());
    const Vec3 offset = ray.GetPoint(along) - (origin + rig.forward() * depth);
    EXPECT_LE(std::abs(glm::dot(offset, rig.right())), halfWidth) << step.x << "," << step.y;
    EXPECT_LE(std::abs(glm::dot(offset, rig.up())), halfHeight) << step.x << "," << step.y;
    // Without this, a drag that did nothing would pass both limits above.
    EXPECT_GT(glm::length(offset), 0.5f) << "the drag panned";
  }
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanAtTheClosestView,
    ::testing::Values(PanCase{"Orthographic", true, 12.0f, {1080, 1920}},
                      PanCase{"Perspective", false, 50.0f, {1080, 1920}},
                      PanCase{"OrthographicOnANarrowPhone", true, 12.0f, {390, 844}},
                      PanCase{"PerspectiveOnANarrowPhone", false, 50.0f, {390, 844}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Gestures, DragPansAlongTheCamerasOwnAxesWithinTheZoomedRange) {
  // At half the widest orthographic size the ratio is 2, so the range is (2 - 1) × multi to each
  // side.
  controller().view = controller().viewMax / 2;  // room to pan: ±multi
  Transform& camera = controller().cam->transform();
  game.Press(Vec2(540, 1400));
  game.Press(Vec2(560, 1400));  // 20 px right: the scene follows the finger
  EXPECT_FLOAT_EQ(camera.localPosition().x, 20 * Input::kPointerAxisScale * -0.1f);
  // Goes 2000 pixels to the left in all, which sends the camera right until the limit stops it.
  for (int i = 0; i < 100; ++i) game.Press(Vec2(560 - 20.0f * (i + 1), 1400));
  EXPECT_FLOAT_EQ(camera.localPosition().x, controller().multi);  // held at the limit
  game.Release(Vec2(0, 1400));
}

TEST_F(Gestures, BeforeAnyLevelSetupPanIsUnlimitedAndPinchKeepsTheView) {
  PlayerController& c = controller();
  // With all four at zero there is no zoom range and no pan range. Clamping to them would set the
  // camera's size to 0 and pin the pan at 0, so both limits have to be left out.
  c.view = c.viewMin = c.viewMax = c.multi = 0.0f;
  Camera& camera = *c.mainCam;
  const float size = camera.orthographicSize;
  Touches(
      {Touch{0, Vec2(300, 900), TouchPhase::kBegan}, Touch{1, Vec2(600, 900), TouchPhase::kBegan}});
  Touches(
      {Touch{0, Vec2(310, 900), TouchPhase::kMoved}, Touch{1, Vec2(590, 900), TouchPhase::kMoved}});
  EXPECT_EQ(camera.orthographicSize, size);
  game.Press(Vec2(540, 1400));
  game.Press(Vec2(940, 1400));
  EXPECT_FLOAT_EQ(c.cam->transform().localPosition().x, 400 * Input::kPointerAxisScale * -0.1f);
}

TEST_F(Gestures, TapsThatMissReachNothing) {
  game.Tap(Vec2(5, 960));  // empty ground: the ray hits nothing within reach
  // The gull keeps its place and can still be hit, but the tag is what makes it a target to pick.
  game.TargetObject("Gull").SetTag("Untagged");
  game.Tap(game.ScreenPointOf("Gull"));  // not a marker
  EXPECT_EQ(game.session().game().stepIndex, 0);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

struct HandleCase {
  const char* name;
  float value;
  Vec2 onHandle;  // where on the drawn handle, as fractions of its width and height
};

class SliderHandle : public Gestures, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(SliderHandle, TheWholeHandleTakesThePointerAndNeverPans) {
  controller().view = controller().viewMax / 2;  // room to pan, so that a pan would show
  Slider& slider = *controller().slider;
  slider.SetValue(GetParam().value);
  game.Step();
  const Rect track = slider.gameObject().GetComponent<RectTransform>()->screenRect();
  const Rect handle = SliderPartsFor(track, GetParam().value).handleBorder;  // as drawn
  // The fractions run from the handle's lower corner: on a handle 40 wide starting at x = 80, 0.2
  // is x = 88.
  const Vec2 press = handle.min + GetParam().onHandle * handle.size();
  // Makes sure that the press lies on the handle alone. On the track, the slider would take it
  // anyway and the case would prove nothing.
  ASSERT_FALSE(track.Contains(press));
  Transform& camera = controller().cam->transform();
  const Vec3 before = camera.localPosition();

  game.Press(press);
  EXPECT_TRUE(controller().isSliding);
  game.Press(SliderPoint(0.5f));  // dragged to the middle
  EXPECT_EQ(slider.value(), 0.5f);
  EXPECT_EQ(camera.localPosition(), before);
  game.Release(SliderPoint(0.5f));
  EXPECT_FALSE(controller().isSliding);
}

// At 0 and 1 the handle reaches past the ends of the track, and in the other two cases it is
// pressed above or below it. These are the places where a press could fall through and pan the
// camera.
INSTANTIATE_TEST_SUITE_P(Cases, SliderHandle,
                         ::testing::Values(HandleCase{"PastTheStart", 0.0f, Vec2(0.2f, 0.5f)},
                                           HandleCase{"PastTheEnd", 1.0f, Vec2(0.8f, 0.5f)},
                                           HandleCase{"AboveTheTrackAtTheEnd", 1.0f,
                                                      Vec2(0.8f, 0.97f)},
                                           HandleCase{"BelowTheTrack", 0.3f, Vec2(0.5f, 0.03f)}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Gestures, RebuildResetsThePopupAndTheSlider) {
  // Moves the slider off its resting 0.5 and opens the popup, so that the restart has something to
  // reset.
  game.Press(SliderPoint(0.9f));
  game.Step(5);  // the popup is growing
  game.Release(SliderPoint(0.9f));
  game.session().game().LevelRestart();
  // No frame is stepped after the restart, so the reset must be done within the call and not left
  // to a running tween.
  EXPECT_EQ(popup().localScale(), Vec3(0.0f));
  EXPECT_EQ(controller().slider->value(), 0.5f);
  EXPECT_EQ(controller().lastValue, 0.5f);
  EXPECT_FALSE(controller().isSliding);
}

}  // namespace
}  // namespace ts
