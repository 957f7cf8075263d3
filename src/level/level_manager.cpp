#include "level/level_manager.h"

#include <stdexcept>

#include "control/camera_adjuster_3d.h"
#include "control/player_controller.h"
#include "control/view_extent.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace ts {
namespace {

Camera& MainCamera(Engine& engine) {
  Camera* cam = Camera::main(engine);
  if (cam == nullptr) throw std::runtime_error("the scene has no main camera");
  return *cam;
}

}  // namespace

void LevelManager::SetLevel(PlayerController& controller) {
  Camera& cam = MainCamera(engine());
  Transform* rig = cam.transform().parent();
  if (rig == nullptr) throw std::runtime_error("the main camera has no rig above it");
  ApplyView(cam);
  rig->SetPosition(camPos);
  rig->SetEulerAngles(camRot);

  GameObject* light = engine().FindWithTag("Light");
  if (light == nullptr) throw std::runtime_error("the scene has no object tagged \"Light\"");
  light->transform().SetEulerAngles(lightRot);

  SetZoomRange(cam, controller);
  controller_ = &controller;
  controller.isControl = true;
}

void LevelManager::LateUpdate() {
  // The fit depends on the screen's shape alone: refit only when it changed.
  PlayerController* controller = controller_.get();
  const ScreenSize screen = engine().screenSize();
  if (controller == nullptr ||
      (screen.width == fittedScreen_.width && screen.height == fittedScreen_.height)) {
    return;
  }
  fittedScreen_ = screen;
  if (FittedView() == fittedView_) return;
  Camera& cam = MainCamera(engine());
  ApplyView(cam);
  SetZoomRange(cam, *controller);
}

float LevelManager::FittedView() const {
  // The level is framed for a 9:16 screen; a narrower one needs a wider view
  // to show the same width.
  const Camera* cam = Camera::main(engine());
  const auto* adjuster =
      cam != nullptr ? cam->gameObject().GetComponent<CameraAdjuster3D>() : nullptr;
  return adjuster != nullptr ? adjuster->KeepWidth(camView, isOrtho) : camView;
}

void LevelManager::ApplyView(Camera& cam) {
  fittedScreen_ = engine().screenSize();
  fittedView_ = FittedView();
  if (isOrtho) {
    cam.orthographic = true;
    cam.orthographicSize = fittedView_;
  } else {
    cam.orthographic = false;
    cam.fieldOfView = fittedView_;
  }
  cam.transform().SetLocalPosition(Vec3(0.0f));
}

void LevelManager::SetZoomRange(const Camera& cam, PlayerController& controller) const {
  controller.viewMin = fittedView_ * 0.5f;
  controller.view = fittedView_;
  controller.viewMax = fittedView_;
  // The pan range is a distance in the level: 5.5 units for every 15 units of
  // the authored half-height, at the level's own plane for a perspective view.
  // It does not grow with the fit, which shows more around the same level.
  const Transform& rig = *cam.transform().parent();
  const float depth = glm::dot(transform().position() - rig.position(), rig.forward());
  controller.multi = (ViewHalfHeight(camView, isOrtho, depth) / 15.0f) * 5.5f;
}

}  // namespace ts
