#include "app/player_view.h"

#include <cmath>

#include "control/player_controller.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace ts {
namespace {

Vec2 ScreenPoint(const Camera& camera, Vec3 point) {
  const Vec3 projected = camera.WorldToScreenPoint(point);
  return Vec2(projected.x, projected.y);
}

}  // namespace

void ShowWidestView(PlayerController& controller) {
  Transform& rig = controller.cam->transform();
  rig.SetLocalPosition(Vec3(0.0f, 0.0f, rig.localPosition().z));
  controller.view = controller.viewMax;
  controller.ApplyZoom();
}

void ShowClosestViewOf(PlayerController& controller, Vec3 point) {
  controller.view = controller.viewMin;
  controller.ApplyZoom();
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
  rig.SetLocalPosition(Vec3(pan, z));
  controller.ApplyZoom();  // the pan within the limits at this view
}

}  // namespace ts
