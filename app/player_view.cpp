#include "app/player_view.h"

#include <algorithm>
#include <cmath>

#include "control/player_controller.h"
#include "control/view_extent.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace ts {
namespace {

void SetView(PlayerController& controller, float view) {
  controller.view = view;
  Camera& camera = *controller.mainCam;
  if (camera.orthographic) {
    camera.orthographicSize = view;
  } else {
    camera.fieldOfView = view;
  }
}

// The pan limit on each axis at `view`, as the controller clamps it.
float PanLimit(const PlayerController& controller, float view) {
  const bool orthographic = controller.mainCam->orthographic;
  const float r =
      ViewHalfHeight(controller.viewMax, orthographic) / ViewHalfHeight(view, orthographic);
  return std::max(0.0f, controller.multi * (r - 1.0f));
}

Vec2 ScreenPoint(const Camera& camera, Vec3 point) {
  const Vec3 projected = camera.WorldToScreenPoint(point);
  return Vec2(projected.x, projected.y);
}

}  // namespace

void ShowWidestView(PlayerController& controller) {
  SetView(controller, controller.viewMax);
  Transform& rig = controller.cam->transform();
  rig.SetLocalPosition(Vec3(0.0f, 0.0f, rig.localPosition().z));
}

void ShowClosestViewOf(PlayerController& controller, Vec3 point) {
  SetView(controller, controller.viewMin);
  Transform& rig = controller.cam->transform();
  const Camera& camera = *controller.mainCam;
  const float z = rig.localPosition().z;
  // The screen moves linearly with the pan at a point's depth: two unit pans
  // tell how, and the pan that brings the point to the middle follows.
  rig.SetLocalPosition(Vec3(0.0f, 0.0f, z));
  const Vec2 at = ScreenPoint(camera, point);
  rig.SetLocalPosition(Vec3(1.0f, 0.0f, z));
  const Vec2 perX = ScreenPoint(camera, point) - at;
  rig.SetLocalPosition(Vec3(0.0f, 1.0f, z));
  const Vec2 perY = ScreenPoint(camera, point) - at;
  const ScreenSize screen = controller.engine().screenSize();
  const Vec2 wanted =
      Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) * 0.5f - at;
  const float determinant = perX.x * perY.y - perX.y * perY.x;
  Vec2 pan(0.0f);
  if (std::abs(determinant) > 1e-6f) {
    pan = Vec2((wanted.x * perY.y - wanted.y * perY.x) / determinant,
               (perX.x * wanted.y - perX.y * wanted.x) / determinant);
  }
  const float limit = PanLimit(controller, controller.viewMin);
  pan = glm::clamp(pan, Vec2(-limit), Vec2(limit));
  rig.SetLocalPosition(Vec3(pan, z));
}

}  // namespace ts
