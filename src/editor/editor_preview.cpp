#include "editor/editor_preview.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// Objects added by one edit that are built one by one; past this many the
// whole level is built again (opening another level, say).
constexpr std::size_t kMostBuiltAlone = 16;

// What the preview shows of a level besides its objects: a change to any of
// it builds the preview again.
MadeLevel LevelFrame(const MadeLevel& level) {
  MadeLevel frame;
  frame.ground = level.ground;
  frame.backdrop = level.backdrop;
  frame.duration = level.duration;
  frame.targets = level.targets;
  return frame;
}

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
  objects_ = nullptr;
  shown_.clear();
  indexOf_.clear();
}

void EditorPreview::Show(const MadeLevel& level, Transform& parent, double time) {
  if (!Update(level, parent)) Build(level, parent);
  ShowMoment(level, time);
}

void EditorPreview::Build(const MadeLevel& level, Transform& parent) {
  const std::string source = "the level being made";
  nlohmann::json file =
      WithKitsExpanded(PreviewLevel(level, *shapes_), engine_->resources(), source);
  const std::unique_ptr<Template> preview = ReadTemplate(*engine_, file, source);
  Clear();
  GameObject& shown = engine_->Instantiate(*preview, Vec3(0.0f), kIdentityRotation, &parent);
  root_ = &shown;
  GameObject* objects = shown.transform().FindChild("Objects");
  objects_ = objects;
  built_ = LevelFrame(level);
  shown_.reserve(level.objects.size());
  for (std::size_t i = 0; i < level.objects.size(); ++i) {
    const PlacedKit& placed = level.objects[i];
    GameObject* object = nullptr;
    if (objects != nullptr) {
      // The writer keeps the level's order: the i-th child is the i-th object.
      const Transform& holder = objects->transform();
      const int child = static_cast<int>(i);
      object =
          child < holder.childCount() && holder.GetChild(child).gameObject().name() == placed.id
              ? &holder.GetChild(child).gameObject()
              : holder.FindChild(placed.id);
    }
    shown_.push_back(ShownObject{placed.id, placed.kit, Ref<GameObject>(object),
                                 placed.PoseAt(0.0).color, std::nullopt});
  }
  Index();
}

bool EditorPreview::Update(const MadeLevel& level, Transform& parent) {
  GameObject* root = root_.get();
  GameObject* objects = objects_.get();
  if (root == nullptr || objects == nullptr || root->transform().parent() != &parent) return false;
  if (LevelFrame(level) != built_) return false;
  // The objects shown that the level still holds must keep their order in
  // it; the level's others are added where it has them.
  std::vector<bool> stays(shown_.size(), false);
  std::vector<std::size_t> added;
  std::optional<std::size_t> lastKept;  // of the shown objects
  std::size_t lastKeptAt = 0;           // its index in the level
  for (std::size_t i = 0; i < level.objects.size(); ++i) {
    const PlacedKit& placed = level.objects[i];
    const auto shown = indexOf_.find(placed.id);
    if (shown == indexOf_.end()) {
      added.push_back(i);
      continue;
    }
    const std::size_t at = shown->second;
    if ((lastKept && at <= *lastKept) || placed.kit != shown_[at].kit || !shown_[at].object)
      return false;
    stays[at] = true;
    lastKept = at;
    lastKeptAt = i;
  }
  if (added.size() > kMostBuiltAlone) return false;

  // Built first: a kit that is not there throws before anything changes.
  std::vector<ShownObject> made = Add(level, added);
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (stays[i]) continue;
    if (GameObject* object = shown_[i].object.get()) {
      object->SetActive(false);  // out of sight and reach now, gone at the frame's end
      engine_->Destroy(*object);
    }
  }
  std::vector<ShownObject> now;
  now.reserve(level.objects.size());
  std::size_t next = 0;  // of `made`
  for (const PlacedKit& placed : level.objects) {
    const auto shown = indexOf_.find(placed.id);
    now.push_back(shown != indexOf_.end() ? std::move(shown_[shown->second])
                                          : std::move(made[next++]));
  }
  // The added objects stand after the kept ones under Objects; from the
  // first one the level has before a kept one (an undone removal), each goes
  // to the end in the level's order, so that the hierarchy keeps the level's
  // order as a build would (translucent parts are drawn in it).
  Transform& holder = objects->transform();
  const bool inOrder = !lastKept || added.empty() || added.front() > lastKeptAt;
  const std::size_t first = inOrder ? now.size() : added.front();
  for (std::size_t i = first; i < now.size(); ++i) {
    if (GameObject* object = now[i].object.get()) {
      // A parent's own child does not move by SetParent: off and back on.
      object->transform().SetParent(nullptr, false);
      object->transform().SetParent(&holder, false);
    }
  }
  shown_ = std::move(now);
  Index();
  return true;
}

std::vector<EditorPreview::ShownObject> EditorPreview::Add(const MadeLevel& level,
                                                           const std::vector<std::size_t>& added) {
  if (added.empty()) return {};
  // The added objects as a level of their own, written as the whole level
  // would write them (a target keeps its tag and outline).
  MadeLevel part = LevelFrame(level);
  part.objects.clear();
  for (const std::size_t i : added) part.objects.push_back(level.objects[i]);
  std::erase_if(part.targets,
                [&](const MadeTarget& target) { return part.Find(target.object) == nullptr; });
  nlohmann::json file = PreviewLevel(part, *shapes_);
  nlohmann::json* placements = nullptr;
  for (nlohmann::json& child : file["children"]) {
    if (child.value("name", "") == "Objects") placements = &child["children"];
  }
  if (placements == nullptr || placements->size() != added.size()) {
    throw MadeLevelError("the objects added to the level being made cannot be written");
  }
  std::vector<std::unique_ptr<Template>> templates;
  for (nlohmann::json& placement : *placements) {
    const std::string source = "the level being made, object " + placement.value("name", "?");
    templates.push_back(ReadTemplate(
        *engine_, WithKitsExpanded(std::move(placement), engine_->resources(), source), source));
  }
  std::vector<ShownObject> made;
  Transform& holder = objects_->transform();
  for (std::size_t k = 0; k < added.size(); ++k) {
    const PlacedKit& placed = level.objects[added[k]];
    GameObject& object =
        engine_->Instantiate(*templates[k], Vec3(0.0f), kIdentityRotation, &holder);
    made.push_back(ShownObject{placed.id, placed.kit, Ref<GameObject>(&object),
                               placed.PoseAt(0.0).color, std::nullopt});
  }
  return made;
}

void EditorPreview::Index() {
  indexOf_.clear();
  indexOf_.reserve(shown_.size());
  for (std::size_t i = 0; i < shown_.size(); ++i) indexOf_.emplace(shown_[i].id, i);
}

EditorPreview::ShownObject* EditorPreview::Shown(const std::string& id) {
  const auto at = indexOf_.find(id);
  return at != indexOf_.end() ? &shown_[at->second] : nullptr;
}

const EditorPreview::ShownObject* EditorPreview::Shown(const std::string& id) const {
  const auto at = indexOf_.find(id);
  return at != indexOf_.end() ? &shown_[at->second] : nullptr;
}

GameObject* EditorPreview::ObjectNamed(const std::string& id) const {
  const ShownObject* shown = Shown(id);
  return shown != nullptr ? shown->object.get() : nullptr;
}

void EditorPreview::ApplyPose(ShownObject& shown, const KitPose& pose) {
  GameObject* object = shown.object.get();
  if (object == nullptr || shown.posed == pose) return;
  shown.posed = pose;
  Transform& transform = object->transform();
  transform.SetLocalPosition(pose.position);
  transform.SetLocalEulerAngles(Vec3(0.0f, pose.turn, 0.0f));
  transform.SetLocalScale(Vec3(pose.scale));
  object->SetActive(pose.shown);
  if (shown.color == pose.color) return;
  shown.color = pose.color;
  const KitShape& shape = shapes_->Of(shown.kit);
  const Vec4 rgba =
      pose.color == 0 ? shape.mainSlotColor : Palette()[static_cast<std::size_t>(pose.color)].rgba;
  for (const std::string& part : shape.mainParts) {
    if (GameObject* piece = AtPath(*object, part)) {
      if (auto* mesh = piece->GetComponent<MeshRenderer>()) mesh->color = rgba;
    }
  }
}

void EditorPreview::ShowMoment(const MadeLevel& level, double time) {
  // An object without keys stands as it did: only what moves is posed again.
  for (std::size_t i = 0; i < level.objects.size(); ++i) {
    const PlacedKit& placed = level.objects[i];
    ShownObject* shown =
        i < shown_.size() && shown_[i].id == placed.id ? &shown_[i] : Shown(placed.id);
    if (shown != nullptr)
      ApplyPose(*shown, placed.keys.empty() ? placed.pose : placed.PoseAt(time));
  }
}

void EditorPreview::MoveObject(const std::string& id, const KitPose& pose) {
  ShownObject* shown = Shown(id);
  GameObject* object = shown != nullptr ? shown->object.get() : nullptr;
  if (object == nullptr) return;
  Transform& transform = object->transform();
  transform.SetLocalPosition(pose.position);
  transform.SetLocalEulerAngles(Vec3(0.0f, pose.turn, 0.0f));
  transform.SetLocalScale(Vec3(pose.scale));
  shown->posed.reset();  // posed again by the next moment shown
}

std::optional<std::string> EditorPreview::ObjectAt(Vec2 screen) const {
  const Camera* camera = Camera::main(*engine_);
  GameObject* objects = objects_.get();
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
