/*
 * Turns pointer and touch input into picks, pans and zooms, once per tick of the ordered frame
 * dispatcher. Tick handles the time popup first, and stops there while the slider is held or the
 * interface has the pointer. Pans and pinches both end in ClampPan, whose limits follow from view,
 * so view must be set before it runs. GlideTo moves the same view and pan from a tween with
 * isControl off, and the tween's end or StopGlide turns it on again.
 */
#include "control/player_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "control/view_extent.h"
#include "frame/ordered_update.h"
#include "level/game_manager.h"
#include "locale/localized_text.h"
#include "platform/engine.h"
#include "platform/outline.h"
#include "platform/ui/event_system.h"

namespace ts {
namespace {

// Negative, so the camera moves against the drag and the scene follows the pointer: an axis value
// of 2 moves it by -0.2.
constexpr float kPanPerAxisUnit = -0.1f;
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.2f;
constexpr float kChangeInterval = 0.1f;

}  // namespace

void PlayerController::OnEnable() {
  OrderedUpdate::Frame.Subscribe(UpdateCallback::Bind(*this, &PlayerController::Tick));
}

void PlayerController::OnDisable() {
  OrderedUpdate::Frame.Unsubscribe(UpdateCallback::Bind(*this, &PlayerController::Tick));
}

// The dispatcher must not keep a callback bound to a destroyed component.
void PlayerController::OnDestroy() {
  OrderedUpdate::Frame.Unsubscribe(UpdateCallback::Bind(*this, &PlayerController::Tick));
}

void PlayerController::Tick() {
  if (!isControl) return;
  Engine& e = engine();
  // Counts only while isControl is on, so the wait in OnChangeValue stands still during a glide.
  changeTime += e.time().deltaTime();
  Tweens& tweens = Tweens::Of(e);
  Transform& popup = msg->transform();
  const float s = popup.localScale().x;

  if (isSliding) {
    // Starts the popup only from fully hidden; once the tween has moved the scale off 0, later
    // ticks leave it to run.
    if (s != 0.0f) return;
    ShowText(*msgTime, "time.now", {}, "现在");
    if (tweens.IsActive(msgTween)) tweens.Kill(msgTween);
    msgTween = tweens.ScaleTo(popup, Vec3(1, 1, 0), kShowSeconds).SetEase(Ease::kOutBack).handle();
    return;
  }
  // A slider let go while the popup still grows is not cut short: the popup reaches 1 first and is
  // hidden from there.
  if (s == 1.0f) {
    if (tweens.IsActive(msgTween)) tweens.Kill(msgTween);
    msgTween = tweens.ScaleTo(popup, Vec3(0, 0, 0), kHideSeconds).SetEase(Ease::kOutCubic).handle();
  }

  // The interface or a full-screen advertisement has the pointer: no pick, pan or pinch.
  if (!EventSystem::Of(e).SceneMayUsePointer()) return;
  Input& input = e.input();
  if (input.touchCount() < 2) {
    if (input.GetMouseButtonDown(0)) {
      pressPos = Vec3(input.mousePosition(), 0.0f);
      Pick(mainCam->ScreenPointToRay(Vec3(input.mousePosition(), 0.0f)));
    } else if (input.GetMouseButton(0)) {
      moveX = input.GetAxis("Mouse X") * kPanPerAxisUnit;
      moveY = input.GetAxis("Mouse Y") * kPanPerAxisUnit;
      cam->transform().Translate(Vec3(moveX, moveY, 0.0f));
      ClampPan();
    }
  } else {
    touch0 = input.GetTouch(0);
    touch1 = input.GetTouch(1);
    if (touch1.phase == TouchPhase::kBegan) {
      pinchStartDist = glm::distance(touch0.position, touch1.position);
    } else if (touch0.phase == TouchPhase::kMoved && touch1.phase == TouchPhase::kMoved) {
      pinchDist = glm::distance(touch0.position, touch1.position);
      // The starting distance stays fixed during the pinch, so the difference sets a speed, not a
      // position. Fingers 50 closer than at the start widen the view by 50 / 100 * 4 = 2 per
      // second, on frames where both move.
      view = view + e.time().deltaTime() * ((pinchStartDist - pinchDist) / 100.0f) * 4.0f;
      ApplyZoom();
    }
  }
  pressPos = Vec3(input.mousePosition(), 0.0f);
}

// Only a hit tagged Marker whose Outline is still off reaches CheckRemain. A marker without an
// Outline throws, as does a valid find without a GameManager, while a miss without one is dropped.
void PlayerController::Pick(const Ray& ray) {
  auto* game = gameObject().GetComponent<GameManager>();
  // A tap that finds nothing changes nothing; the interface still answers it.
  const auto missed = [&] {
    if (game != nullptr) game->NoteMissedTap(pressPos);
  };
  if (!Physics::Raycast(engine(), ray, hitInfo, kPickDistance)) return missed();
  if (!hitInfo.collider->gameObject().CompareTag("Marker")) return missed();
  GameObject& target = hitInfo.collider->gameObject();
  auto* outline = target.GetComponent<Outline>();
  if (outline == nullptr) throw std::runtime_error("target '" + target.path() + "' has no Outline");
  if (outline->enabled()) return missed();  // found already
  if (game == nullptr) throw std::runtime_error("'" + gameObject().path() + "' has no GameManager");
  game->CheckRemain(target, pressPos);
}

void PlayerController::ApplyZoom() {
  if (view > viewMax) {
    view = viewMax;
  } else if (view < viewMin) {
    view = viewMin;
  }
  // While the view and its range are still 0, the camera keeps the value it has.
  if (view != 0.0f) {
    // The level setup chose the projection; the zoom works on whichever it is.
    if (mainCam->orthographic) {
      mainCam->orthographicSize = view;
    } else {
      mainCam->fieldOfView = view;
    }
  }
  ClampPan();
}

void PlayerController::ClampPan() {
  // How many times wider the widest view shows the scene than the view now.
  const bool orthographic = mainCam->orthographic;
  // With an orthographic viewMax of 10, a view of 5 and multi 3, r is 2 and the pan may go from -3
  // to 3. At the widest view r is 1 and both limits are 0, which centres the camera.
  const float r = ViewHalfHeight(viewMax, orthographic) / ViewHalfHeight(view, orthographic);
  panMin = multi * (1.0f - r);
  panMax = multi * (r - 1.0f);
  Transform& moved = cam->transform();
  const Vec3 p = moved.localPosition();
  // A limit that is not a number fails both tests and leaves the coordinate alone.
  auto clampAxis = [this](float value) {
    if (value < panMin) return panMin;
    if (value > panMax) return panMax;
    return value;
  };
  clampedPos = Vec3(clampAxis(p.x), clampAxis(p.y), p.z);
  moved.SetLocalPosition(clampedPos);
}

void PlayerController::OnChangeValue() {
  // An ignored change leaves lastValue alone, so the next accepted one is compared with the last
  // accepted value. From 0.5, an ignored 0.7 followed by 0.6 still reads as the future.
  if (changeTime < kChangeInterval) return;
  changeTime = 0.0f;
  const float v = slider->value();
  if (v > lastValue) {
    ShowText(*msgTime, "time.future", {}, "未来");
  } else {
    ShowText(*msgTime, "time.past", {}, "过去");
  }
  lastValue = slider->value();
}

void PlayerController::ActiveSlider(bool active) { isSliding = active; }

Vec3 PlayerController::PanCentring(Vec3 world, float viewAfter) const {
  // The camera pans in its rig's plane and looks along the rig's forward axis,
  // so a point is in the middle of the view when the camera's x and y in the
  // rig are the point's, for either projection.
  const Transform& moved = cam->transform();
  const Transform* rig = moved.parent();
  const Vec3 inRig = rig != nullptr ? rig->InverseTransformPoint(world) : world;
  const bool orthographic = mainCam->orthographic;
  const float r = ViewHalfHeight(viewMax, orthographic) / ViewHalfHeight(viewAfter, orthographic);
  // Worked out for viewAfter rather than taken from panMin and panMax, which belong to the view
  // before the glide.
  const float low = multi * (1.0f - r);
  const float high = multi * (r - 1.0f);
  const auto clampAxis = [low, high](float value) {
    // std::clamp needs low <= high, so limits that are reversed or not finite leave the value as
    // it is.
    return std::isfinite(low) && std::isfinite(high) && low <= high ? std::clamp(value, low, high)
                                                                    : value;
  };
  return Vec3(clampAxis(inRig.x), clampAxis(inRig.y), moved.localPosition().z);
}

void PlayerController::GlideTo(Vec3 world, float seconds) {
  // Has to come first: it turns input back on when it ends a glide, which would undo the isControl
  // = false below.
  StopGlide();
  const float fromView = view;
  const float toView = viewMin;
  const Vec3 fromPan = cam->transform().localPosition();
  const Vec3 toPan = PanCentring(world, toView);
  isControl = false;
  const Ref<PlayerController> self(this);
  glide_ = Tweens::Of(engine())
               .To(
                   self, [] { return 0.0f; },
                   [self, fromView, toView, fromPan, toPan](float t) {
                     PlayerController* controller = self.get();
                     if (controller == nullptr) return;
                     controller->view = fromView + (toView - fromView) * t;
                     controller->cam->transform().SetLocalPosition(fromPan + (toPan - fromPan) * t);
                     // Runs after both are set, to clamp the pan to this step's view. The ends of
                     // the glide are fixed beforehand, so a clamped step does not shift later
                     // ones.
                     controller->ApplyZoom();
                   },
                   1.0f, seconds)
               .SetEase(Ease::kInOutQuad)
               .OnComplete([self] {
                 if (PlayerController* controller = self.get()) controller->isControl = true;
               })
               .handle();
}

void PlayerController::StopGlide() {
  Tweens& tweens = Tweens::Of(engine());
  // With no glide running, isControl is left alone, so input switched off elsewhere stays off.
  if (!tweens.IsActive(glide_)) return;
  tweens.Kill(glide_);
  isControl = true;
}

bool PlayerController::isGliding() const {
  return Tweens::Of(engine()).IsActive(glide_);
}

void PlayerController::Initialized() {
  Tweens& tweens = Tweens::Of(engine());
  if (tweens.IsActive(glide_)) tweens.Kill(glide_);  // the new level sets input and view
  if (tweens.IsActive(msgTween)) {
    tweens.Kill(msgTween);
    // A popup stopped halfway would stay there, since Tick acts only at a scale of exactly 0 or 1.
    msg->transform().SetLocalScale(Vec3(0.0f));
  }
  isSliding = false;
  // Zeroed before the slider is set, so that if SetValue leads to OnChangeValue, that returns at
  // once and no popup text changes.
  changeTime = 0.0f;
  pinchDist = 0.0f;
  pressPos = Vec3(0.0f);
  pinchStartDist = 0.0f;
  slider->SetValue(0.5f);
  lastValue = 0.5f;
}

}  // namespace ts
