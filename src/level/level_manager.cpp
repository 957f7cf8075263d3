#include "level/level_manager.h"

#include <stdexcept>

#include "control/camera_adjuster_3d.h"
#include "control/player_controller.h"
#include "control/view_extent.h"
#include "platform/engine.h"

namespace ts {

void LevelManager::SetLevel(PlayerController& controller) {
  Camera* cam = Camera::main(engine());
  if (cam == nullptr) throw std::runtime_error("the scene has no main camera");
  Transform* rig = cam->transform().parent();
  if (rig == nullptr) throw std::runtime_error("the main camera has no rig above it");

  // The level is framed for a 9:16 screen; a narrower one needs a wider view
  // to show the same width.
  float fitted = camView;
  if (const auto* adjuster = cam->gameObject().GetComponent<CameraAdjuster3D>()) {
    fitted = adjuster->KeepWidth(camView, isOrtho);
  }
  if (isOrtho) {
    cam->orthographic = true;
    cam->orthographicSize = fitted;
  } else {
    cam->orthographic = false;
    cam->fieldOfView = fitted;
  }
  cam->transform().SetLocalPosition(Vec3(0.0f));
  rig->SetPosition(camPos);
  rig->SetEulerAngles(camRot);

  GameObject* light = engine().FindWithTag("Light");
  if (light == nullptr) throw std::runtime_error("the scene has no object tagged \"Light\"");
  light->transform().SetEulerAngles(lightRot);

  controller.viewMin = fitted * 0.5f;
  controller.view = fitted;
  controller.viewMax = fitted;
  // The pan range is a distance in the level: 5.5 units for every 15 units of
  // the authored half-height, at the level's own plane for a perspective view.
  // It does not grow with the fit, which shows more around the same level.
  const float depth = glm::dot(transform().position() - camPos, rig->forward());
  controller.multi = (ViewHalfHeight(camView, isOrtho, depth) / 15.0f) * 5.5f;
  controller.isControl = true;
}

}  // namespace ts
