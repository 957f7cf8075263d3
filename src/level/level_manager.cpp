#include "level/level_manager.h"

#include <stdexcept>

#include "control/player_controller.h"
#include "platform/engine.h"

namespace ts {

void LevelManager::SetLevel(PlayerController& controller) {
  Camera* cam = Camera::main(engine());
  if (cam == nullptr) throw std::runtime_error("the scene has no main camera");
  Transform* rig = cam->transform().parent();
  if (rig == nullptr) throw std::runtime_error("the main camera has no rig above it");

  if (isOrtho) {
    cam->orthographic = true;
    cam->orthographicSize = camView;
  } else {
    cam->orthographic = false;
    cam->fieldOfView = camView;
  }
  cam->transform().SetLocalPosition(Vec3(0.0f));
  rig->SetPosition(camPos);
  rig->SetEulerAngles(camRot);

  GameObject* light = engine().FindWithTag("Light");
  if (light == nullptr) throw std::runtime_error("the scene has no object tagged \"Light\"");
  light->transform().SetEulerAngles(lightRot);

  controller.viewMin = camView * 0.5f;
  controller.view = camView;
  controller.viewMax = camView;
  controller.multi = (camView / 15.0f) * 5.5f;
  controller.isControl = true;
}

}  // namespace ts
