/*
 * Photographs one level target at a time, in a scene that lasts as long as the photographer. The
 * constructor checks the window size and adds a camera and a light to the engine. Each Take then
 * copies the level into that scene, pauses its timeline, stages the target, aims the camera,
 * renders a single frame and shrinks the kept pixels into the file. The copy and the staging end
 * with the call, also when it throws, while the camera and light stay for the next one.
 */
#include "tools/render_targets/target_photographer.h"

#include <stdexcept>
#include <string>

#include "level/level_manager.h"
#include "pictures/target_staging.h"
#include "platform/camera.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine.h"
#include "platform/timeline_player.h"
#include "timeline/timeline_controller.h"
#include "tools/render_targets/picture_file.h"

namespace ts {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Removes the level copy when the picture is done, or when it failed.
class LevelCopy {
 public:
  LevelCopy(Engine& engine, const Template& level)
      : engine_(engine), root_(engine.Instantiate(level, Vec3(0.0f), kIdentityRotation)) {}
  ~LevelCopy() { engine_.Destroy(root_); }
  // Two holders of one root would each destroy it.
  LevelCopy(const LevelCopy&) = delete;
  LevelCopy& operator=(const LevelCopy&) = delete;
  GameObject& root() const { return root_; }

 private:
  Engine& engine_;
  GameObject& root_;
};

}  // namespace

TargetPhotographer::TargetPhotographer(DesktopBackend& backend, Engine& engine)
    : backend_(backend), engine_(engine) {
  const ScreenSize screen = backend_.screenSize();
  if (screen.width != kFrameSize || screen.height != kFrameSize) {
    throw std::runtime_error("the offscreen window is " + std::to_string(screen.width) + " x " +
                             std::to_string(screen.height) + " pixels; " +
                             std::to_string(kFrameSize) + " square was asked for");
  }
  camera_ = &engine_.CreateGameObject("Picture Camera").AddComponent<Camera>();
  camera_->orthographic = true;
  camera_->backgroundColor = picture_look::kCardColor;
  light_ = &engine_.CreateGameObject("Light");
  light_->SetTag("Light");
}

void TargetPhotographer::Take(const Template& level, const LevelMoments& moments, std::size_t index,
                              const std::filesystem::path& file, int pictureSize) {
  // at() throws on a bad index before any level is copied.
  const TargetMoment& moment = moments.targets.at(index);
  const std::string where = "level '" + moments.level + "': target " + std::to_string(index);
  const LevelCopy copy(engine_, level);
  auto* manager = copy.root().GetComponent<LevelManager>();
  auto* timeline = copy.root().GetComponent<TimelinePlayer>();
  if (manager == nullptr || timeline == nullptr) {
    throw std::runtime_error("level '" + moments.level + "': the root has no " +
                             (manager == nullptr ? "LevelManager" : "TimelinePlayer"));
  }
  if (index >= manager->findObjs.size() || !manager->findObjs[index]) {
    throw std::runtime_error(where + " '" + moment.targetPath + "' is not in the level");
  }
  // The slider is not here to seek; the timeline shows the moment itself
  // and stays there.
  if (auto* controller = copy.root().GetComponent<TimelineController>()) {
    controller->SetEnabled(false);
  }
  timeline->Pause();
  // Declared after the copy, so it is destroyed first, while the manager it was given still
  // exists. The ink size is multiplied by 4 because the frame has four rendered pixels per side
  // for each pixel of a default-size picture.
  const TargetStaging staging(engine_, *manager, index, moment.time,
                              picture_look::kInkPicturePixels * kSupersampling);
  if (!staging.Aim(*camera_)) {
    throw std::runtime_error(where + " '" + moment.targetPath + "' shows nothing at " +
                             std::to_string(moment.time) + " s");
  }

  // Must come before Frame, since the request applies to the next frame rendered.
  backend_.KeepNextFrame();
  engine_.Frame(kFrameSeconds);
  if (!backend_.keptFrame()) {
    throw std::runtime_error(where + ": the rendered frame cannot be read back");
  }
  // At the default size, 1024 rendered pixels a side become 256, so each picture pixel averages a
  // 4 x 4 block.
  WriteShrunkPicture(*backend_.keptFrame(), pictureSize, file);
}

}  // namespace ts
