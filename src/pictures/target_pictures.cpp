#include "pictures/target_pictures.h"

#include <exception>
#include <optional>

#include "level/level_manager.h"
#include "pictures/picture_look.h"
#include "pictures/target_staging.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/engine.h"

namespace ts {
namespace {

// A camera that the engine does not draw each frame: only the pictures use
// it, and it goes with the last of them.
class PictureCameraObject {
 public:
  explicit PictureCameraObject(Engine& engine)
      : engine_(engine), object_(engine.CreateGameObject("Picture Camera")) {
    camera_ = &object_.AddComponent<Camera>();
    camera_->SetEnabled(false);
    camera_->backgroundColor = picture_look::kCardColor;
  }
  ~PictureCameraObject() { engine_.Destroy(object_); }
  PictureCameraObject(const PictureCameraObject&) = delete;
  PictureCameraObject& operator=(const PictureCameraObject&) = delete;
  Camera& camera() { return *camera_; }

 private:
  Engine& engine_;
  GameObject& object_;
  Camera* camera_ = nullptr;
};

}  // namespace

double TargetPictures::MomentOf(const std::vector<std::vector<Vec2>>& findTimes,
                                std::size_t index) {
  if (index < findTimes.size()) {
    for (const Vec2& window : findTimes[index]) {
      if (window.y >= window.x && window.x >= 0.0f) return (window.x + window.y) * 0.5;
    }
  }
  return 0.0;
}

std::string TargetPictures::SpriteOf(std::size_t index) {
  return "Photographed/Target" + std::to_string(index);
}

void TargetPictures::Start() {
  auto* level = gameObject().GetComponent<LevelManager>();
  if (level == nullptr) {
    engine().log().Error("TargetPictures on '" + gameObject().path() + "' has no LevelManager");
    return;
  }
  if (!engine().backend().canPhotograph()) return;
  std::optional<PictureCameraObject> camera;
  PictureRequest request;
  request.side = picture_look::kPictureSize;
  request.supersampling = kSupersampling;
  // Inked by the backend as it averages the picture down, which costs far
  // less than the scene's outline pass on a software rasteriser; the
  // staging then draws no Outline.
  request.ink.color = picture_look::kInkColor;
  request.ink.width = picture_look::kInkPicturePixels * static_cast<float>(kSupersampling);
  for (std::size_t k = 0; k < level->samples.size() && k < level->findObjs.size(); ++k) {
    if (!level->findObjs[k]) continue;
    if (!camera) camera.emplace(engine());
    std::optional<std::string> sprite;
    try {
      const TargetStaging staging(engine(), *level, k, MomentOf(level->findTimes, k), 0.0f);
      if (!staging.Aim(camera->camera())) continue;  // nothing shows: the kit's picture stays
      request.sprite = SpriteOf(k);
      sprite = engine().backend().PhotographTarget(engine(), camera->camera(), request);
    } catch (const std::exception& error) {
      engine().log().Warning("the picture of target " + std::to_string(k) + " of '" +
                             gameObject().name() + "' cannot be drawn: " + error.what());
      continue;
    }
    if (!sprite) return;  // the backend draws no pictures: the level keeps its own
    level->samples[k] = ImageRef{*sprite};
  }
}

void AddTargetPictures(nlohmann::json& level) {
  nlohmann::json& components = level["components"];
  if (!components.is_array()) components = nlohmann::json::array();
  for (const nlohmann::json& component : components) {
    if (component.is_object() && component.value("type", "") == TargetPictures::kTypeName) return;
  }
  components.push_back({{"type", TargetPictures::kTypeName}});
}

}  // namespace ts
