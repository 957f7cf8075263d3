#include "control/camera_adjuster_3d.h"

#include <stdexcept>

#include "platform/engine.h"

namespace ts {

void CameraAdjuster3D::Awake() {
  auto* camera = gameObject().GetComponent<Camera>();
  if (camera == nullptr) throw std::runtime_error("'" + gameObject().path() + "' has no Camera");
  const float fov = camera->fieldOfView;
  const ScreenSize screen = engine().screenSize();
  const float r = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  if (r > kWidestFramedRatio) camera->fieldOfView = fov * (r / kWidestFramedRatio);
}

}  // namespace ts
