// GuideCoach: what the tutorial guide does besides showing its steps (the
// steps, their pulse and the saved progress are PlayerSetting's):
//   - it keeps the shown step's panel off the target it talks about (the one
//     now sought): the panel goes to the upper or the lower part of the play
//     area, whichever is clear of where that target stands, also when the
//     target is only there at another moment;
//   - in step 1 it teaches the two camera gestures, one after the other, with
//     a small hand: first a drag that pans the view, then a pinch that zooms
//     it. The step is passed when the player has done both: the guide closes
//     as its button would close it.
// The hand moves unless `reduceMotion` is set; then it only stands where the
// gesture starts.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace ts {

class GameManager;
class PlayerSetting;

class GuideCoach final : public Component {
 public:
  static constexpr std::string_view kTypeName = "GuideCoach";

  enum class Lesson { kPan, kPinch, kDone };

  Ref<PlayerSetting> profile;
  Ref<GameManager> game;
  Ref<GameObject> gestureStep;  // the step that teaches the gestures
  Ref<RectTransform> hand;      // the hand that shows the gesture
  Ref<RectTransform> finger;    // the second fingertip of the pinch
  Ref<Text> caption;            // says which gesture to make
  bool reduceMotion = false;
  // The play area between the top and bottom bands, canvas units from the
  // bottom and from the top, that the panels keep inside.
  float bottomBand = 480.0f;
  float topBand = 320.0f;
  float targetMargin = 24.0f;   // canvas units kept between a panel and its target
  float panDistance = 80.0f;    // canvas units a drag must cover to count
  float pinchDistance = 60.0f;  // canvas units the fingers must open or close

  void Update() override;      // the gestures are watched and the hand moves
  void LateUpdate() override;  // the panel placed after the camera moved

  Lesson lesson() const { return lesson_; }

  static void Reflect(TypeBuilder<GuideCoach>& type) {
    type.Field("profile", &GuideCoach::profile)
        .Field("game", &GuideCoach::game)
        .Field("gestureStep", &GuideCoach::gestureStep)
        .Field("hand", &GuideCoach::hand)
        .Field("finger", &GuideCoach::finger)
        .Field("caption", &GuideCoach::caption)
        .Field("reduceMotion", &GuideCoach::reduceMotion)
        .Field("bottomBand", &GuideCoach::bottomBand)
        .Field("topBand", &GuideCoach::topBand)
        .Field("targetMargin", &GuideCoach::targetMargin)
        .Field("panDistance", &GuideCoach::panDistance)
        .Field("pinchDistance", &GuideCoach::pinchDistance);
  }

 private:
  // Where the target now sought stands, in canvas units; nothing without one.
  bool SoughtRegion(Rect& region) const;
  void PlaceStep(RectTransform& step, const Rect* target) const;
  void Watch(float canvasScale);
  void ShowLesson();
  void MoveHand(float seconds);

  Lesson lesson_ = Lesson::kPan;
  bool watching_ = false;  // the gesture step is shown and has been since the last frame
  float panned_ = 0.0f;
  float pinched_ = 0.0f;
  Vec2 lastPointer_{0.0f};
  bool pointerHeld_ = false;
  float lastSpread_ = -1.0f;
  float clock_ = 0.0f;  // real seconds the hand has been moving
  Lesson shownLesson_ = Lesson::kDone;
};

}  // namespace ts
