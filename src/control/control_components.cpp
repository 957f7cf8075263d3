/*
 * Makes the pointer controller and both camera components known to the given registry, so scene
 * files can name them.
 */
#include "control/control_components.h"

#include "control/camera_adjuster_3d.h"
#include "control/camera_scaler.h"
#include "control/player_controller.h"

namespace ts {

void RegisterControlComponents(ComponentRegistry& registry) {
  registry.Register<PlayerController>();
  registry.Register<CameraAdjuster3D>();
  registry.Register<CameraScaler>();
}

}  // namespace ts
