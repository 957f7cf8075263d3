// TargetPhotographer: takes the picture of one level target on the desktop
// backend. It keeps a bare scene of its own (a camera and a light, nothing of
// the game's interface) and for each picture copies the level into it, shows
// the target's moment, hides every renderer but the target's and its
// children's, and frames the target from the level camera's direction, lit
// by the level's light, on a plain card.
#pragma once

#include <filesystem>

#include "app/target_moments.h"
#include "platform/math.h"

namespace ts {

class Camera;
class DesktopBackend;
class Engine;
class GameObject;
class Template;

class TargetPhotographer {
 public:
  // The picture's side in pixels, and how many rendered pixels make one.
  static constexpr int kPictureSize = 256;
  static constexpr int kSupersampling = 4;
  static constexpr int kFrameSize = kPictureSize * kSupersampling;
  // The share of the picture the target spans, across its wider side.
  static constexpr float kFill = 0.8f;
  // A warm off-white card, which reads on the dark console.
  static constexpr Vec4 kCardColor{0.96f, 0.93f, 0.86f, 1.0f};
  // A thin dark contour (drawn as the target's outline), so that pale
  // targets do not melt into the card. Rendered pixels; the renderer adds a
  // dark rim of its own beyond it.
  static constexpr Vec4 kInkColor{0.16f, 0.13f, 0.12f, 1.0f};
  static constexpr float kInkPixels = 4.0f;

  // `backend` (the engine's) must show a kFrameSize square.
  TargetPhotographer(DesktopBackend& backend, Engine& engine);

  // Writes the picture of target `index` of `level` (that level's template)
  // at its moment in `moments` to `file`, `pictureSize` pixels square (a
  // divisor of kFrameSize). Throws std::runtime_error naming the level and
  // target, or the file, on failure.
  void Take(const Template& level, const LevelMoments& moments, std::size_t index,
            const std::filesystem::path& file, int pictureSize = kPictureSize);

 private:
  void Isolate(GameObject& level, const GameObject& target) const;
  static void Ink(GameObject& target);

  DesktopBackend& backend_;
  Engine& engine_;
  Camera* camera_ = nullptr;
  GameObject* light_ = nullptr;
};

}  // namespace ts
