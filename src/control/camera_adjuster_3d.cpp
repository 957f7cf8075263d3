#include "control/camera_adjuster_3d.h"

#include <cmath>
#include <stdexcept>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/math.h"

namespace ts {
namespace {

// How much taller than 16:9 the screen is; 1 when it is not.
float TallnessBeyondFramed(const Engine& engine) {
  const ScreenSize screen = engine.screenSize();
  if (screen.width <= 0 || screen.height <= 0) return 1.0f;
  const float r = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  return r > CameraAdjuster3D::kWidestFramedRatio ? r / CameraAdjuster3D::kWidestFramedRatio : 1.0f;
}

}  // namespace

void CameraAdjuster3D::Awake() {
  auto* camera = gameObject().GetComponent<Camera>();
  if (camera == nullptr) throw std::runtime_error("'" + gameObject().path() + "' has no Camera");
  // Widened in proportion to the screen's extra tallness, once: the level
  // setup later sets the view it fits with KeepWidth.
  const float k = TallnessBeyondFramed(engine());
  if (k != 1.0f) camera->fieldOfView = camera->fieldOfView * k;
}

float CameraAdjuster3D::KeepWidth(float view, bool orthographic) const {
  const float k = TallnessBeyondFramed(engine());
  if (k == 1.0f) return view;
  if (orthographic) return view * k;
  // The visible width at any depth goes with tan(fov / 2), not with the angle.
  const float halfAngle = glm::radians(view) * 0.5f;
  return glm::degrees(2.0f * std::atan(std::tan(halfAngle) * k));
}

}  // namespace ts
