#include "editor/editor_preview.h"

#include <algorithm>
#include <cmath>

#include "editor/level_writer.h"
#include "editor/made_level_palette.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/kit_expansion.h"
#include "platform/mesh_renderer.h"
#include "platform/physics.h"
#include "platform/resources.h"
#include "platform/scene_template.h"

namespace ts {
namespace {

// Metres: a third of the view's half-height, about the editor's bottom band
// less its top band.
constexpr float kCameraLowering = 4.3f;

GameObject* AtPath(GameObject& from, std::string_view path) {
  GameObject* at = &from;
  while (at != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    at = at->transform().FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

}  // namespace

nlohmann::json PreviewLevel(const MadeLevel& level, KitShapeCache& shapes) {
  nlohmann::json file = WriteGameLevel(
      level, [&](std::string_view kit) -> const KitShape& { return shapes.Of(kit); },
      GameLevelOptions{"EditorPreview", {}});
  nlohmann::json kept = nlohmann::json::array();
  for (nlohmann::json& component : file["components"]) {
    const std::string type = component.value("type", "");
    if (type == "Lighting" || type == "LevelManager") kept.push_back(std::move(component));
  }
  // The camera lowered along its up axis, so that the level stands in the
  // middle of the room the editor's controls leave (the top band is smaller
  // than the bottom one).
  for (nlohmann::json& component : kept) {
    if (component.value("type", "") != "LevelManager") continue;
    const Vec3 position(component["camPos"][0].get<float>(), component["camPos"][1].get<float>(),
                        component["camPos"][2].get<float>());
    const Vec3 up = QuatFromEulerDegrees(Vec3(component["camRot"][0].get<float>(),
                                              component["camRot"][1].get<float>(),
                                              component["camRot"][2].get<float>())) *
                    Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 lowered = position - up * kCameraLowering;
    component["camPos"] = nlohmann::json::array({lowered.x, lowered.y, lowered.z});
  }
  file["components"] = std::move(kept);
  return file;
}

void EditorPreview::Clear() {
  if (GameObject* shown = root_.get()) engine_->Destroy(*shown);
  root_ = nullptr;
  shownColor_.clear();
}

void EditorPreview::Show(const MadeLevel& level, Transform& parent, double time) {
  const std::string source = "the level being made";
  nlohmann::json file =
      WithKitsExpanded(PreviewLevel(level, *shapes_), engine_->resources(), source);
  const std::unique_ptr<Template> preview = ReadTemplate(*engine_, file, source);
  Clear();
  GameObject& shown = engine_->Instantiate(*preview, Vec3(0.0f), kIdentityRotation, &parent);
  root_ = &shown;
  for (const PlacedKit& object : level.objects) shownColor_[object.id] = object.PoseAt(0.0).color;
  ShowMoment(level, time);
}

GameObject* EditorPreview::ObjectNamed(const std::string& id) const {
  GameObject* shown = root_.get();
  if (shown == nullptr) return nullptr;
  GameObject* objects = shown->transform().FindChild("Objects");
  return objects != nullptr ? objects->transform().FindChild(id) : nullptr;
}

void EditorPreview::ApplyPose(GameObject& object, const PlacedKit& placed, const KitPose& pose) {
  Transform& transform = object.transform();
  transform.SetLocalPosition(pose.position);
  transform.SetLocalEulerAngles(Vec3(0.0f, pose.turn, 0.0f));
  transform.SetLocalScale(Vec3(pose.scale));
  object.SetActive(pose.shown);
  auto& shown = shownColor_[placed.id];
  if (shown == pose.color) return;
  shown = pose.color;
  const KitShape& shape = shapes_->Of(placed.kit);
  const Vec4 rgba =
      pose.color == 0 ? shape.mainSlotColor : Palette()[static_cast<std::size_t>(pose.color)].rgba;
  for (const std::string& part : shape.mainParts) {
    if (GameObject* piece = AtPath(object, part)) {
      if (auto* mesh = piece->GetComponent<MeshRenderer>()) mesh->color = rgba;
    }
  }
}

void EditorPreview::ShowMoment(const MadeLevel& level, double time) {
  for (const PlacedKit& placed : level.objects) {
    if (GameObject* object = ObjectNamed(placed.id))
      ApplyPose(*object, placed, placed.PoseAt(time));
  }
}

void EditorPreview::MoveObject(const std::string& id, const KitPose& pose) {
  GameObject* object = ObjectNamed(id);
  if (object == nullptr) return;
  Transform& transform = object->transform();
  transform.SetLocalPosition(pose.position);
  transform.SetLocalEulerAngles(Vec3(0.0f, pose.turn, 0.0f));
  transform.SetLocalScale(Vec3(pose.scale));
}

std::optional<std::string> EditorPreview::ObjectAt(Vec2 screen) const {
  const Camera* camera = Camera::main(*engine_);
  GameObject* objects = root_ ? root_->transform().FindChild("Objects") : nullptr;
  if (camera == nullptr || objects == nullptr) return std::nullopt;
  RaycastHit hit;
  if (!Physics::Raycast(*engine_, camera->ScreenPointToRay(Vec3(screen, 0.0f)), hit))
    return std::nullopt;
  const Transform* at = &hit.collider->transform();
  while (at != nullptr && at->parent() != &objects->transform()) at = at->parent();
  if (at == nullptr) return std::nullopt;
  return at->gameObject().name();
}

std::optional<Vec3> EditorPreview::StandingPointAt(Vec2 screen, const std::string& moving) const {
  const Camera* camera = Camera::main(*engine_);
  if (camera == nullptr) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(Vec3(screen, 0.0f));
  // The object being moved does not hold itself up: its collider is off for the cast.
  Collider* own = nullptr;
  if (GameObject* object = moving.empty() ? nullptr : ObjectNamed(moving)) {
    own = object->GetComponent<Collider>();
  }
  const bool wasOn = own != nullptr && own->enabled();
  if (wasOn) own->SetEnabled(false);
  RaycastHit hit;
  const bool onSomething = Physics::Raycast(*engine_, ray, hit);
  if (wasOn) own->SetEnabled(true);
  if (onSomething) {
    // On top of what it meets, where the tap meets it, even through a side.
    float top = hit.point.y;
    if (const auto* box = dynamic_cast<const BoxCollider*>(hit.collider)) {
      const Transform& transform = box->transform();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local =
            box->center + box->size * Vec3((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                           (corner & 4) ? 0.5f : -0.5f);
        top = std::max(top, transform.TransformPoint(local).y);
      }
    }
    return Vec3(hit.point.x, top, hit.point.z);
  }
  if (std::abs(ray.direction.y) < 1e-4f) return std::nullopt;
  const float distance = -ray.origin.y / ray.direction.y;
  if (distance < 0.0f) return std::nullopt;
  return ray.GetPoint(distance);
}

}  // namespace ts
