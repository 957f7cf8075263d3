// Looking round the level being made: a drag on empty ground pans the view,
// two fingers there or the wheel zoom it, within the range play allows; an
// object is never moved by either, and two fingers on one still turn it.
#include "editor/editor_view.h"

#include <gtest/gtest.h>

#include "control/player_controller.h"
#include "editor_fixture.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/input.h"
#include "platform/wheel_pinch.h"

namespace ts {
namespace {

class EditorLook : public testing::EditorFixture {
 protected:
  EditorLook() {
    OpenEditor();
    PutDown("Cow", Middle());
    Press("Canvas/Editor/Bigger");
    before_ = level();
  }
  PlayerController& view() { return *game.engine().FindObjectOfType<PlayerController>(); }
  Vec3 pan() { return view().cam->transform().localPosition(); }
  // Empty ground, clear of the cow and of the editor's bands.
  Vec2 Ground() { return Middle() + Vec2(-320.0f, 260.0f); }
  void Frame(InputFrame frame) {
    game.session().headless().QueueInput(std::move(frame));
    game.Step();
  }
  void Fingers(Vec2 a, Vec2 b, TouchPhase phase) {
    Frame(InputFrame{a, true, {Touch{0, a, phase}, Touch{1, b, phase}}, 0.0f, {}});
  }
  // The first finger at `at`, the second coming down `from` away and moving
  // to `to` away.
  void Pinch(Vec2 at, Vec2 from, Vec2 to) {
    Frame(InputFrame{at, true, {Touch{0, at, TouchPhase::kBegan}}, 0.0f, {}});
    Fingers(at, at + from, TouchPhase::kBegan);
    for (int step = 1; step <= 5; ++step) {
      Fingers(at, at + from + (to - from) * (step / 5.0f), TouchPhase::kMoved);
    }
    Frame(InputFrame{at, false, {}, 0.0f, {}});
  }
  void Drag(Vec2 from, Vec2 to) {
    game.Press(from);
    for (int step = 1; step <= 6; ++step) game.Press(from + (to - from) * (step / 6.0f));
    game.Release(to);
    game.Step();
  }
  // Wheel steps as the desktop and the page turn them into a pinch.
  void Wheel(Vec2 pointer, float steps) {
    WheelPinch wheel;
    for (int frame = 0; frame < WheelPinch::kIdleFrames + 4; ++frame) {
      Frame(InputFrame{pointer, false, wheel.Advance(frame < 3 ? steps : 0.0f, pointer), 0.0f, {}});
    }
  }
  void ExpectNoObjectMoved() {
    EXPECT_EQ(level().objects, before_.objects);
    EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Level0");
  }

  MadeLevel before_;
};

TEST_F(EditorLook, TwoFingersOnEmptyGroundZoomWithinPlaysRange) {
  const float widest = view().viewMax;
  ASSERT_GT(widest, 0.0f);
  EXPECT_EQ(view().view, widest);
  Pinch(Ground(), Vec2(100.0f, 0.0f), Vec2(150.0f, 0.0f));  // half as far again apart
  EXPECT_NEAR(view().view, widest / 1.5f, widest * 0.01f);
  Pinch(Ground(), Vec2(100.0f, 0.0f), Vec2(600.0f, 0.0f));  // further than play zooms
  EXPECT_EQ(view().view, view().viewMin);
  Pinch(Ground(), Vec2(600.0f, 0.0f), Vec2(60.0f, 0.0f));  // and back, no wider than play
  EXPECT_EQ(view().view, widest);
  ExpectNoObjectMoved();
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(EditorLook, TheWheelOverTheSceneZoomsAndOverTheControlsDoesNot) {
  const float widest = view().view;
  Wheel(CentreOf("Canvas/Editor/Kit0"), 3.0f);
  EXPECT_EQ(view().view, widest);
  Wheel(Ground(), 3.0f);  // away from the player: closer
  EXPECT_LT(view().view, widest * 0.9f);
  Wheel(Ground(), -6.0f);
  EXPECT_EQ(view().view, widest);
  ExpectNoObjectMoved();
}

TEST_F(EditorLook, ADragOnEmptyGroundPansOnceZoomedInAndStaysInRange) {
  Drag(Ground(), Ground() + Vec2(200.0f, 0.0f));
  EXPECT_EQ(pan(), Vec3(0.0f));  // all of the level shows: nowhere to pan to
  Pinch(Ground(), Vec2(100.0f, 0.0f), Vec2(200.0f, 0.0f));
  Drag(Ground(), Ground() + Vec2(60.0f, 0.0f));
  EXPECT_LT(pan().x, 0.0f);  // the ground follows the finger right: the view goes left
  EXPECT_NEAR(pan().y, 0.0f, 1e-4f);
  const float step = pan().x;
  Drag(Ground(), Ground() + Vec2(0.0f, -60.0f));
  EXPECT_GT(pan().y, 0.0f);
  EXPECT_NEAR(pan().x, step, 1e-4f);
  for (int i = 0; i < 6; ++i) Drag(Ground(), Ground() + Vec2(300.0f, 0.0f));
  EXPECT_NEAR(pan().x, view().panMin, 1e-4f);  // as far as play pans
  ExpectNoObjectMoved();
  EXPECT_EQ(editor().chosen(), "");  // a tap on the ground chooses nothing
}

TEST_F(EditorLook, ObjectsStayTheEditorsToChooseMoveAndTurn) {
  const float widest = view().view;
  // Two fingers on the cow size it; the view stays.
  Pinch(PointOf("Cow1"), Vec2(40.0f, 0.0f), Vec2(80.0f, 0.0f));
  EXPECT_EQ(view().view, widest);
  EXPECT_NEAR(level().objects.at(0).pose.scale, before_.objects.at(0).pose.scale * 2.0f, 1e-3f);
  // Zoomed in (and panned to bring the cow out from under the top band), a
  // drag on the cow moves it and not the view.
  Pinch(Ground(), Vec2(100.0f, 0.0f), Vec2(200.0f, 0.0f));
  Drag(Ground(), Ground() + Vec2(0.0f, -400.0f));
  const Vec3 panned = pan();
  const Vec3 stood = level().objects.at(0).pose.position;
  Drag(PointOf("Cow1"), PointOf("Cow1") + Vec2(160.0f, 0.0f));
  EXPECT_EQ(pan(), panned);
  EXPECT_GT(glm::length(level().objects.at(0).pose.position - stood), 0.2f);
}

TEST_F(EditorLook, TheViewLeftIsNotTheLevelsCamera) {
  Press("Canvas/Editor/Target");
  Pinch(Ground(), Vec2(100.0f, 0.0f), Vec2(200.0f, 0.0f));
  Drag(Ground(), Ground() + Vec2(60.0f, 40.0f));
  ASSERT_NE(pan(), Vec3(0.0f));
  Press("Canvas/Editor/Try");
  game.Step(40 * 2 + 40);
  ASSERT_EQ(game.session().game().currentLevel->gameObject().name(), "MadeLevel");
  EXPECT_EQ(view().view, view().viewMax);  // the level's own view, as written
  EXPECT_EQ(pan(), Vec3(0.0f));
}

}  // namespace
}  // namespace ts
