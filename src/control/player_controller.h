// PlayerController: the player's pointer and touches as play. A tap picks
// the target under the pointer, a one-finger drag pans the camera inside its
// rig, a two-finger pinch zooms; and the small popup over the time slider
// says "现在" while the slider is held and "过去" or "未来" as it moves.
//
// It ticks from the ordered update dispatcher (order 0) while enabled. The
// level setup gives it the zoom range; isControl switches all input on and off.
#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"

namespace ts {

class PlayerController final : public Component {
 public:
  static constexpr std::string_view kTypeName = "PlayerController";
  static constexpr float kPickDistance = 300.0f;

  bool isControl = true;
  Vec3 pressPos{0.0f};
  Ref<Camera> mainCam;  // zoomed, and the tap rays go through it
  Ref<GameObject> cam;  // the transform that panning moves
  Ref<GameObject> msg;  // the time popup; its local scale x shows (1) or hides (0) it
  RaycastHit hitInfo{};
  Ref<Slider> slider;
  Ref<Text> msgTime;
  bool isSliding = false;
  float lastValue = 0.0f;
  float changeTime = 0.0f;
  float pinchDist = 0.0f;
  float pinchStartDist = 0.0f;
  float moveX = 0.0f;
  float moveY = 0.0f;
  float panMin = 0.0f;
  float panMax = 0.0f;
  // The zoom: mainCam's orthographic size, or its field of view when the level
  // is perspective. The pan limits go with the width the view shows.
  float view = 0.0f;
  float viewMin = 0.0f;
  float viewMax = 0.0f;
  float multi = 0.0f;
  Vec3 clampedPos{0.0f};
  Touch touch0{};
  Touch touch1{};
  TweenHandle msgTween{};

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Initialized();
  // `view` kept within its range and given to the camera, and the pan kept
  // within the limits that view allows: what a pinch does, for tools that
  // look at the level as a player can.
  void ApplyZoom();
  void ActiveSlider(bool active);
  // Zooms in to viewMin and pans so that `world` is in the middle of the view
  // (as far as the pan limits allow) over `seconds`; input is off meanwhile
  // and back on at the end. A glide already under way is replaced.
  void GlideTo(Vec3 world, float seconds);
  // Ends a glide where it is, input back on.
  void StopGlide();
  bool isGliding() const;
  void OnChangeValue();
  void Tick();

  static void Reflect(TypeBuilder<PlayerController>& type) {
    type.Field("mainCam", &PlayerController::mainCam)
        .Field("cam", &PlayerController::cam)
        .Field("msg", &PlayerController::msg)
        .Field("slider", &PlayerController::slider)
        .Field("msgTime", &PlayerController::msgTime)
        .Operation("ActiveSlider", &PlayerController::ActiveSlider)
        .Operation("OnChangeValue", &PlayerController::OnChangeValue)
        .Operation("Initialized", &PlayerController::Initialized);
  }

 private:
  void Pick(const Ray& ray);
  void ClampPan();
  // The pan that puts `world` in the middle of a view `viewAfter` wide, within
  // that view's limits.
  Vec3 PanCentring(Vec3 world, float viewAfter) const;

  TweenHandle glide_{};
};

}  // namespace ts
