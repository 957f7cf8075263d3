/*
 * Before each cull, rebuilds the camera's projection and applies the scale; inverted culling lasts
 * only while a mirrored camera renders.
 */
#include "control/camera_scaler.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.h"
#include "platform/render_state.h"

namespace ts {

void CameraScaler::Start() { targetCam = gameObject().GetComponent<Camera>(); }

void CameraScaler::OnPreCull() {
  targetCam->ResetWorldToCameraMatrix();
  // Without this reset the scale would multiply again onto last frame's scaled matrix.
  targetCam->ResetProjectionMatrix();
  const Mat4 projection = targetCam->projectionMatrix();
  const Mat4 scaling = glm::scale(Mat4(1.0f), scale);
  targetCam->SetProjectionMatrix(projection * scaling);
}

void CameraScaler::OnPreRender() {
  if (scale.x * scale.y * scale.z < 0.0f) engine().Context<RenderState>().invertCulling = true;
}

void CameraScaler::OnPostRender() { engine().Context<RenderState>().invertCulling = false; }

}  // namespace ts
