// HintLadder: the HINT button's three answers for the target now sought,
// each press the next one:
//   1. when: the stretches of the timeline in which the target can be found
//      light up over the time slider;
//   2. where: a soft ring goes round the target on the screen (and follows
//      it while the hint lasts);
//   3. there: the camera glides in to the target (PlayerController::GlideTo);
//      pressed again later, it glides there again. With reduced motion
//      (Comfort) it is there at once.
// A target with no written stretches starts at "where". "Where" and "there"
// need the target to be shown now; when it is not, the button says so for a
// moment and the step waits. Each answer given is a hint taken (counted for
// the result panel, per level) and starts the cooldown, in which the button
// counts down and cannot be pressed. Finding the target drops what the hint
// showed and ends the cooldown: the next target starts again at "when".
// Hints cost nothing; while a covering panel or an advertisement shows the
// button does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace ts {

class GameManager;

class HintLadder final : public Component {
 public:
  static constexpr std::string_view kTypeName = "HintLadder";

  enum class Step : std::uint8_t { kWhen, kWhere, kThere };

  Ref<GameManager> game;
  Ref<Button> button;
  Ref<Text> label;
  Ref<RectTransform> times;  // over the slider's track: the lit stretches go in it
  Ref<GameObject>
      timeBar;  // one lit stretch (its look in its children), kept inactive: copied for each
  Ref<RectTransform> ring;   // its parent spans the screen
  Ref<Text> resultCount;     // "HINTS: n" on the result panel
  float cooldownSeconds = 15.0f;
  float noticeSeconds = 2.0f;  // how long "not now" shows
  float glideSeconds = 0.8f;
  float ringMargin = 36.0f;    // canvas units between the target's region and the ring
  float ringMinSize = 170.0f;  // canvas units across

  void Awake() override;
  void Update() override;      // the cooldown and the notice run down
  void LateUpdate() override;  // the ring follows the target after the camera moved

  // The button was pressed: the next answer, if the game can take one now.
  void Press();

  Step nextStep() const { return next_; }
  int hintsTaken() const { return taken_; }
  float cooldownLeft() const { return cooldown_; }
  bool timesLit() const { return !bars_.empty(); }
  bool ringShown() const { return ringOn_; }

  // The countdown as the button shows it: whole seconds, rounded up ("0:15").
  static std::string FormatCooldown(float seconds);

  static void Reflect(TypeBuilder<HintLadder>& type) {
    type.Field("game", &HintLadder::game)
        .Field("button", &HintLadder::button)
        .Field("label", &HintLadder::label)
        .Field("times", &HintLadder::times)
        .Field("timeBar", &HintLadder::timeBar)
        .Field("ring", &HintLadder::ring)
        .Field("resultCount", &HintLadder::resultCount)
        .Field("cooldownSeconds", &HintLadder::cooldownSeconds)
        .Field("noticeSeconds", &HintLadder::noticeSeconds)
        .Field("glideSeconds", &HintLadder::glideSeconds)
        .Field("ringMargin", &HintLadder::ringMargin)
        .Field("ringMinSize", &HintLadder::ringMinSize)
        .Operation("Press", &HintLadder::Press);
  }

 private:
  // The target now sought, or null when there is none to hint at.
  GameObject* Sought() const;
  // Its stretches of the timeline as parts 0..1 of the slider; empty when unknown.
  std::vector<Vec2> SoughtStretches() const;
  // Back to "when" with nothing shown and no cooldown.
  void Drop();
  void LightTimes(const std::vector<Vec2>& stretches);
  void ClearTimes();
  // Puts the ring round the target as it shows now; false when it is not shown.
  bool PlaceRing();
  void Taken();
  void ShowCount();
  void ShowLabel();

  Step next_ = Step::kWhen;
  int taken_ = 0;
  float cooldown_ = 0.0f;
  float notice_ = 0.0f;
  bool ringOn_ = false;
  std::vector<Ref<GameObject>> bars_;
  std::string shownLabel_;  // the key and argument the label was last given
};

}  // namespace ts
