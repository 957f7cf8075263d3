#include "editor/editor_view.h"

#include <algorithm>

#include "control/player_controller.h"
#include "control/view_extent.h"
#include "editor/level_editor.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui/event_system.h"

namespace ts {
namespace {

// A perspective view pans as play pans it; an orthographic one (every made
// level) follows the finger.
constexpr float kPerspectivePanPerPixel = 0.01f;

}  // namespace

void EditorView::Update() {
  LevelEditor* maker = editor.get();
  // Looked for once: the scene has one player's camera, and the search walks
  // every object of a made level each frame otherwise.
  if (!controller_) controller_ = engine().FindObjectOfType<PlayerController>();
  PlayerController* controller = controller_.get();
  if (maker == nullptr || maker->preview() == nullptr || controller == nullptr ||
      !controller->mainCam || !controller->cam || controller->viewMax <= 0.0f) {
    gesture_ = Gesture::kNone;
    return;
  }
  Input& input = engine().input();
  EventSystem& events = EventSystem::Of(engine());
  const Vec2 pointer = input.mousePosition();
  const bool down = input.GetMouseButton(0);

  if (input.touchCount() >= 2) {
    const Vec2 a = input.GetTouch(0).position;
    const Vec2 b = input.GetTouch(1).position;
    const float spread = std::max(glm::length(b - a), 1.0f);
    if (gesture_ != Gesture::kPinch) {
      // From a pan (the first finger on empty ground), or the wheel's pinch
      // over the scene with no button down.
      const bool wheelOverScene = gesture_ == Gesture::kNone && !down &&
                                  events.SceneMayUsePointer() &&
                                  events.HitTest((a + b) * 0.5f) == nullptr;
      if (gesture_ != Gesture::kPan && !wheelOverScene) return;
      gesture_ = Gesture::kPinch;
      pinchSpread_ = spread;
      pinchView_ = controller->view;
      return;
    }
    controller->view = pinchView_ * pinchSpread_ / spread;
    controller->ApplyZoom();
    return;
  }
  // The finger left after a pinch does not pan.
  if (gesture_ == Gesture::kPinch) gesture_ = down ? Gesture::kOthers : Gesture::kNone;

  if (input.GetMouseButtonDown(0)) {
    const bool emptyGround = events.SceneMayUsePointer() && maker->chosenKit().empty() &&
                             !maker->preview()->ObjectAt(pointer).has_value();
    gesture_ = emptyGround ? Gesture::kPan : Gesture::kOthers;
    last_ = pointer;
    return;
  }
  if (!down) {
    gesture_ = Gesture::kNone;
    return;
  }
  if (gesture_ == Gesture::kPan) Pan(*controller, pointer);
}

void EditorView::Pan(PlayerController& controller, Vec2 pointer) {
  const Vec2 moved = pointer - last_;
  last_ = pointer;
  const Camera& camera = *controller.mainCam;
  const int height = engine().screenSize().height;
  const float perPixel =
      camera.orthographic && height > 0
          ? 2.0f * ViewHalfHeight(camera.orthographicSize, true) / static_cast<float>(height)
          : kPerspectivePanPerPixel;
  // The ground goes with the finger: the camera the other way.
  controller.cam->transform().Translate(Vec3(-moved * perPixel, 0.0f));
  controller.ApplyZoom();  // keeps the pan within the view's limits
}

}  // namespace ts
