// TargetStaging: the scene set up to photograph one level target alone, the
// way every target picture is taken (the shipped levels' by
// timeseek_render_targets, a made or shared level's by the game itself):
//   - the level's timeline shows the target's moment;
//   - every Lighting of the scene is off, so that the picture is taken in the
//     standing light from the level's light direction (the object tagged
//     "Light" turned to the level's lightRot) and the card, not the level's
//     sky, is behind the target;
//   - every renderer of the scene but the target's and its children's is off;
//   - the target is inked with a thin dark contour (its Outline), or, where
//     the picture's renderer inks it itself, its Outline is off;
//   - an orthographic camera is fitted to what the target shows, from the
//     level camera's direction, on a square picture.
// Everything it changed is put back as it was when it goes, so the game can
// photograph its live level between two frames.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "pictures/picture_framing.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ts {

class Camera;
class Engine;
class GameObject;
class LevelManager;
class Lighting;
class MeshRenderer;
class Outline;

class TargetStaging {
 public:
  // `index` is the target's place in the level's findObjs, `time` the moment
  // in seconds of its timeline, `inkPixels` the width in rendered pixels of
  // the contour its Outline draws (0: no Outline is drawn). Throws
  // std::runtime_error naming the level when it has no timeline or no such
  // target.
  TargetStaging(Engine& engine, LevelManager& level, std::size_t index, double time,
                float inkPixels);
  ~TargetStaging();
  TargetStaging(const TargetStaging&) = delete;
  TargetStaging& operator=(const TargetStaging&) = delete;

  // Where the picture's camera goes; nothing when the target shows nothing
  // at that moment.
  const std::optional<PictureCamera>& framing() const { return framing_; }
  // Puts `camera` there, its projection square whatever the screen's shape.
  // False (and the camera untouched) without a framing.
  bool Aim(Camera& camera) const;

 private:
  void HideAllBut(const GameObject& target);
  void Ink(GameObject& target, float inkPixels);

  Engine& engine_;
  Ref<GameObject> timelineOwner_;
  double restoreTime_ = 0.0;
  std::vector<Ref<MeshRenderer>> hidden_;
  std::vector<Ref<Lighting>> switchedOff_;
  Ref<GameObject> light_;
  Quat restoreLight_ = kIdentityRotation;
  Ref<Outline> outline_;
  bool addedOutline_ = false;
  bool outlineWasEnabled_ = false;
  Vec4 outlineColor_{0.0f};
  float outlineWidth_ = 0.0f;
  std::optional<PictureCamera> framing_;
};

}  // namespace ts
