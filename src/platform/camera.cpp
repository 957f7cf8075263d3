#include "platform/camera.h"

#include "platform/engine.h"

namespace ts {

void Camera::OnEnable() { engine().AddCamera(*this); }

void Camera::OnDisable() { engine().RemoveCamera(*this); }

}  // namespace ts
