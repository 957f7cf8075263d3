// TargetPhotographer: takes the picture of one level target on the desktop
// backend. It keeps a bare scene of its own (a camera and a light, nothing of
// the game's interface) and for each picture copies the level into it and
// stages the target there as the game stages a made level's
// (pictures/target_staging.h: the moment, the target alone, inked, framed
// from the level camera's direction, lit by the level's light, on the card),
// then renders the frame and averages it down.
#pragma once

#include <filesystem>

#include "app/target_moments.h"
#include "pictures/picture_look.h"

namespace ts {

class Camera;
class DesktopBackend;
class Engine;
class GameObject;
class Template;

class TargetPhotographer {
 public:
  // The picture's side in pixels, and how many rendered pixels make one.
  static constexpr int kPictureSize = picture_look::kPictureSize;
  static constexpr int kSupersampling = 4;
  static constexpr int kFrameSize = kPictureSize * kSupersampling;

  // `backend` (the engine's) must show a kFrameSize square.
  TargetPhotographer(DesktopBackend& backend, Engine& engine);

  // Writes the picture of target `index` of `level` (that level's template)
  // at its moment in `moments` to `file`, `pictureSize` pixels square (a
  // divisor of kFrameSize). Throws std::runtime_error naming the level and
  // target, or the file, on failure.
  void Take(const Template& level, const LevelMoments& moments, std::size_t index,
            const std::filesystem::path& file, int pictureSize = kPictureSize);

 private:
  DesktopBackend& backend_;
  Engine& engine_;
  Camera* camera_ = nullptr;
  GameObject* light_ = nullptr;
};

}  // namespace ts
