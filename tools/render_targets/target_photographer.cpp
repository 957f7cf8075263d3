#include "tools/render_targets/target_photographer.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/picture_framing.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine.h"
#include "platform/gl/primitive_meshes.h"
#include "platform/lighting.h"
#include "platform/mesh_renderer.h"
#include "platform/outline.h"
#include "platform/timeline_player.h"
#include "timeline/timeline_controller.h"
#include "tools/render_targets/picture_file.h"

namespace ts {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

bool IsWithin(const Transform& transform, const Transform& ancestor) {
  for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// The level's own time of day would put its sky behind the card and its dusk
// on the target: pictures are taken in the standing light.
void SwitchOffLightings(const Transform& transform) {
  for (Lighting* lighting : transform.gameObject().GetComponents<Lighting>()) {
    lighting->SetEnabled(false);
  }
  for (int i = 0; i < transform.childCount(); ++i) SwitchOffLightings(transform.GetChild(i));
}

void ForEachRenderer(const Transform& transform, const std::function<void(MeshRenderer&)>& visit) {
  for (MeshRenderer* renderer : transform.gameObject().GetComponents<MeshRenderer>()) {
    visit(*renderer);
  }
  for (int i = 0; i < transform.childCount(); ++i) ForEachRenderer(transform.GetChild(i), visit);
}

// The world positions of every vertex the target shows, children included.
std::vector<Vec3> ShownPoints(const GameObject& target) {
  std::vector<Vec3> points;
  ForEachRenderer(target.transform(), [&points](MeshRenderer& renderer) {
    if (!renderer.isActiveAndEnabled()) return;
    const Mat4 model = renderer.transform().localToWorldMatrix();
    for (const PrimitiveVertex& vertex : PrimitiveMeshFor(renderer.mesh).vertices) {
      points.push_back(Vec3(model * Vec4(vertex.position, 1.0f)));
    }
  });
  return points;
}

// Removes the level copy when the picture is done, or when it failed.
class LevelCopy {
 public:
  LevelCopy(Engine& engine, const Template& level)
      : engine_(engine), root_(engine.Instantiate(level, Vec3(0.0f), kIdentityRotation)) {}
  ~LevelCopy() { engine_.Destroy(root_); }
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
  camera_->backgroundColor = kCardColor;
  light_ = &engine_.CreateGameObject("Light");
  light_->SetTag("Light");
}

void TargetPhotographer::Isolate(GameObject& level, const GameObject& target) const {
  ForEachRenderer(level.transform(), [&target](MeshRenderer& renderer) {
    if (!IsWithin(renderer.transform(), target.transform())) renderer.SetEnabled(false);
  });
}

void TargetPhotographer::Ink(GameObject& target) {
  Outline* outline = target.GetComponent<Outline>();
  if (outline == nullptr) outline = &target.AddComponent<Outline>();
  outline->color = kInkColor;
  outline->width = kInkPixels;
  outline->SetEnabled(true);
}

void TargetPhotographer::Take(const Template& level, const LevelMoments& moments, std::size_t index,
                              const std::filesystem::path& file, int pictureSize) {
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
  GameObject& target = *manager->findObjs[index];

  // The slider is not here to seek; the timeline shows the moment itself
  // and stays there.
  if (auto* controller = copy.root().GetComponent<TimelineController>()) {
    controller->SetEnabled(false);
  }
  timeline->SetTime(moment.time);
  timeline->Pause();
  timeline->Evaluate();
  SwitchOffLightings(copy.root().transform());
  Isolate(copy.root(), target);
  Ink(target);

  const std::vector<Vec3> points = ShownPoints(target);
  const std::optional<PictureCamera> fitted =
      FitPictureCamera(points, QuatFromEulerDegrees(manager->camRot), kFill);
  if (!fitted) {
    throw std::runtime_error(where + " '" + moment.targetPath + "' shows nothing at " +
                             std::to_string(moment.time) + " s");
  }
  camera_->transform().SetPosition(fitted->position);
  camera_->transform().SetRotation(fitted->rotation);
  camera_->orthographicSize = fitted->orthographicSize;
  camera_->nearClipPlane = fitted->nearClipPlane;
  camera_->farClipPlane = fitted->farClipPlane;
  light_->transform().SetEulerAngles(manager->lightRot);

  backend_.KeepNextFrame();
  engine_.Frame(kFrameSeconds);
  if (!backend_.keptFrame()) {
    throw std::runtime_error(where + ": the rendered frame cannot be read back");
  }
  WriteShrunkPicture(*backend_.keptFrame(), pictureSize, file);
}

}  // namespace ts
