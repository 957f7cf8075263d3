#include "level/guide_coach.h"

#include <algorithm>
#include <cmath>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/target_on_screen.h"
#include "locale/localized_text.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

constexpr float kHandSweep = 110.0f;     // canvas units the hand travels either way
constexpr float kGestureSeconds = 1.6f;  // one showing of a gesture, then it starts again

float Overlap(const Rect& a, const Rect& b) {
  const float x = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float y = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return x > 0.0f && y > 0.0f ? x * y : 0.0f;
}

}  // namespace

bool GuideCoach::SoughtRegion(Rect& region) const {
  const GameManager* manager = game.get();
  const LevelManager* level = manager != nullptr ? manager->currentLevel.get() : nullptr;
  if (level == nullptr || manager->stepIndex >= level->findObjs.size()) return false;
  const GameObject* target = level->findObjs[manager->stepIndex].get();
  Camera* camera = Camera::main(engine());
  const Canvas* canvas = CanvasOf(gameObject());
  if (target == nullptr || camera == nullptr || canvas == nullptr) return false;
  const auto place = TargetPlaceOnScreen(*target, *camera, engine().screenSize());
  if (!place) return false;
  const float scale = canvas->scaleFactor();
  region = Rect{place->min / scale, place->max / scale};
  return true;
}

void GuideCoach::PlaceStep(RectTransform& step, const Rect* target) const {
  const auto* area = gameObject().GetComponent<RectTransform>();
  if (area == nullptr) return;
  const Vec2 size = area->canvasRect().size();
  const Vec2 panel = step.sizeDelta;
  const float top = size.y - topBand;        // the play area, canvas units from the bottom
  const float upper = top - panel.y * 0.5f;  // the two places for a panel, by their centres
  const float lower = bottomBand + panel.y * 0.5f;
  float centre = upper;
  if (target != nullptr) {
    const Rect grown{target->min - Vec2(targetMargin), target->max + Vec2(targetMargin)};
    const auto at = [&](float y) {
      const Vec2 half = panel * 0.5f;
      return Rect{Vec2(size.x * 0.5f, y) - half, Vec2(size.x * 0.5f, y) + half};
    };
    // The upper place unless it is the one over the target (a target too large
    // for either to miss it gets the place that covers less of it).
    if (Overlap(at(lower), grown) < Overlap(at(upper), grown)) centre = lower;
  }
  // The steps are anchored at the middle of the guide's area.
  step.anchoredPosition = Vec2(step.anchoredPosition.x, centre - size.y * 0.5f);
}

void GuideCoach::LateUpdate() {
  if (!gameObject().activeInHierarchy()) return;
  Rect region;
  const bool known = SoughtRegion(region);
  Transform& panel = transform();
  const Selectable* pressed = EventSystem::Of(engine()).pressed();
  const GameObject* held = pressed != nullptr ? &pressed->gameObject() : nullptr;
  for (int i = 0; i < panel.childCount(); ++i) {
    GameObject& step = panel.GetChild(i).gameObject();
    if (!step.activeSelf()) continue;
    // A panel under the finger stays there until it is let go, so the tap ends on it.
    if (held != nullptr && (held == &step || held->transform().IsChildOf(step.transform())))
      continue;
    if (auto* rect = step.GetComponent<RectTransform>())
      PlaceStep(*rect, known ? &region : nullptr);
  }
}

void GuideCoach::Update() {
  const GameObject* step = gestureStep.get();
  const bool shown = step != nullptr && step->activeInHierarchy();
  if (!shown) {
    watching_ = false;
    return;
  }
  if (!watching_) {  // shown anew: the lesson starts over
    watching_ = true;
    lesson_ = Lesson::kPan;
    panned_ = pinched_ = 0.0f;
    pointerHeld_ = false;
    lastSpread_ = -1.0f;
    clock_ = 0.0f;
    shownLesson_ = Lesson::kDone;
  }
  const Canvas* canvas = CanvasOf(gameObject());
  Watch(canvas != nullptr ? canvas->scaleFactor() : 1.0f);
  ShowLesson();
  MoveHand(engine().time().unscaledDeltaTime());
}

void GuideCoach::Watch(float canvasScale) {
  Input& input = engine().input();
  const bool sceneHasIt = EventSystem::Of(engine()).SceneMayUsePointer();
  if (input.touchCount() >= 2) {
    pointerHeld_ = false;
    const float spread =
        glm::distance(input.GetTouch(0).position, input.GetTouch(1).position) / canvasScale;
    if (lastSpread_ >= 0.0f && sceneHasIt) pinched_ += std::abs(spread - lastSpread_);
    lastSpread_ = spread;
  } else {
    lastSpread_ = -1.0f;
    const Vec2 pointer = input.mousePosition() / canvasScale;
    const bool held = input.GetMouseButton(0) && !input.GetMouseButtonDown(0);
    if (held && pointerHeld_ && sceneHasIt) panned_ += glm::distance(pointer, lastPointer_);
    pointerHeld_ = input.GetMouseButton(0);
    lastPointer_ = pointer;
  }
  if (lesson_ == Lesson::kPan && panned_ >= panDistance) lesson_ = Lesson::kPinch;
  if (lesson_ == Lesson::kPinch && pinched_ >= pinchDistance) {
    lesson_ = Lesson::kDone;
    if (PlayerSetting* setting = profile.get()) setting->EndGuide();
  }
}

void GuideCoach::ShowLesson() {
  if (shownLesson_ == lesson_) return;
  shownLesson_ = lesson_;
  clock_ = 0.0f;
  if (Text* text = caption.get()) {
    if (lesson_ == Lesson::kPan) ShowText(*text, "guide.pan", {}, "Drag to look around");
    if (lesson_ == Lesson::kPinch) ShowText(*text, "guide.pinch", {}, "Pinch to zoom in");
    if (lesson_ == Lesson::kDone) ShowText(*text, "guide.well_done", {}, "Well done!");
  }
  if (RectTransform* tip = finger.get()) tip->gameObject().SetActive(lesson_ == Lesson::kPinch);
  if (RectTransform* shown = hand.get()) shown->gameObject().SetActive(lesson_ != Lesson::kDone);
}

void GuideCoach::MoveHand(float seconds) {
  RectTransform* shown = hand.get();
  if (shown == nullptr) return;
  clock_ = reduceMotion ? 0.0f : std::fmod(clock_ + seconds, kGestureSeconds);
  // Eased there and back, so the hand reads as a finger dragging, not sliding.
  const float t = clock_ / kGestureSeconds;
  const float swing = 0.5f - 0.5f * std::cos(t * 2.0f * 3.14159265f);
  if (lesson_ == Lesson::kPan) {
    shown->anchoredPosition = Vec2(-kHandSweep + 2.0f * kHandSweep * swing, 0.0f);
  } else if (lesson_ == Lesson::kPinch) {
    // Thumb and finger open apart from the middle, the hand with the finger.
    const float open = reduceMotion ? 1.0f : swing;
    const Vec2 spread = Vec2(0.6f, 0.6f) * (14.0f + 26.0f * open);
    shown->anchoredPosition = spread;
    if (RectTransform* tip = finger.get()) tip->anchoredPosition = -spread;
  }
}

}  // namespace ts
