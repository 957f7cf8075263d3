// LevelManager: the root component of every level template. It holds the
// level's targets in the order they must be found, and sets up the camera
// rig, the light and the player's zoom range when the level starts. The view
// is framed for a 9:16 screen: on a narrower one (and again whenever the
// screen turns or is resized) the main camera's CameraAdjuster3D widens it so
// that the level's width stays in view.
#pragma once

#include <vector>

#include "level/level_data.h"
#include "level/target_clue.h"
#include "platform/backend.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class Camera;
class PlayerController;

class LevelManager final : public Component {
 public:
  static constexpr std::string_view kTypeName = "LevelManager";

  std::vector<ImageRef> samples;          // target pictures, in finding order
  std::vector<Ref<GameObject>> findObjs;  // the targets, same order
  bool isOrtho = true;
  float camView = 15.0f;  // orthographic half-height or vertical field of view, on a 9:16 screen
  Vec3 camPos{0.0f};
  Vec3 camRot{0.0f};
  Vec3 lightRot{50.0f, -30.0f, 0.0f};
  // Per target, in the same order (either may be left out): its written clue,
  // and the stretches of the timeline, [start, end] in seconds, in which it
  // can be found (the hint's "when").
  std::vector<TargetClue> clues;
  std::vector<std::vector<Vec2>> findTimes;
  // The moments of the level a player would notice, shown over the slider.
  std::vector<LevelEvent> events;

  // Projection, camera rig, light and the controller's zoom range; input on.
  void SetLevel(PlayerController& controller);
  // A screen turned or resized during the level so that the level's width no
  // longer fits as it did: the view is fitted again, at its widest.
  void LateUpdate() override;

  static void Reflect(TypeBuilder<LevelManager>& type) {
    type.Field("samples", &LevelManager::samples)
        .Field("findObjs", &LevelManager::findObjs)
        .Field("isOrtho", &LevelManager::isOrtho)
        .Field("camView", &LevelManager::camView)
        .Field("camPos", &LevelManager::camPos)
        .Field("camRot", &LevelManager::camRot)
        .Field("lightRot", &LevelManager::lightRot)
        .Field("clues", &LevelManager::clues)
        .Field("findTimes", &LevelManager::findTimes)
        .Field("events", &LevelManager::events);
  }

 private:
  float FittedView() const;
  // The projection at the fitted view, the camera back in the middle of its rig.
  void ApplyView(Camera& cam);
  // The controller zoomed out to the fitted view, and its pan range.
  void SetZoomRange(const Camera& cam, PlayerController& controller) const;

  Ref<PlayerController> controller_;  // the one SetLevel gave
  float fittedView_ = 0.0f;           // the view ApplyView last gave the camera
  ScreenSize fittedScreen_;           // the screen that view was fitted to
};

}  // namespace ts
