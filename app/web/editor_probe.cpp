/*
 * Gathers the editor's state into one JSON object by reading the live scene, and hands back JSON
 * null when no active editor screen exists. Scalar state comes first, then the time slider's box,
 * then one entry per placed object. Each entry joins two sources: the level data gives the id,
 * kit, keys and target index, while the preview object of the same id in the scene gives the press
 * point. Screen y grows upward and page y downward, so each y is flipped against the screen height
 * before the division by the pixel ratio.
 */
#include "app/web/editor_probe.h"

#include <string>

#include "editor/level_editor.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace ts {
namespace {

// Descends one name per pass. For "EditorPreview/Objects" the first pass looks up "EditorPreview"
// and leaves "Objects"; the second finds no slash, takes the whole rest and empties the path. A
// null start or a missing child ends the loop and gives null.
GameObject* ChildAtPath(GameObject* from, std::string_view path) {
  while (from != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    from = from->transform().FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return from;
}

}  // namespace

nlohmann::json ProbeEditor(Engine& engine, double pixelRatio) {
  // Looked up by its place, not by a walk of the scene: the page asks every
  // few frames.
  GameObject* canvas = engine.Find("Canvas");
  GameObject* screen = canvas != nullptr ? canvas->transform().FindChild("Editor") : nullptr;
  LevelEditor* editor = screen != nullptr && screen->activeInHierarchy()
                            ? screen->GetComponent<LevelEditor>()
                            : nullptr;
  if (editor == nullptr) return nullptr;
  const float height = static_cast<float>(engine.backend().screenSize().height);
  const auto point = [&](Vec2 screen) {
    return nlohmann::json{{"x", screen.x / pixelRatio}, {"y", (height - screen.y) / pixelRatio}};
  };
  nlohmann::json state = {{"levelId", editor->levelId()},
                          {"status", editor->status ? editor->status->text : std::string()},
                          {"chosen", editor->chosen()},
                          {"kitInHand", editor->chosenKit()},
                          {"time", editor->time()}};
  if (const Slider* slider = editor->timeSlider.get()) {
    const Rect box = slider->gameObject().GetComponent<RectTransform>()->screenRect();
    // The flip turns the box upside down, so its top edge comes from max.y, not min.y.
    state["slider"] = {{"x", box.min.x / pixelRatio},
                       {"y", (height - box.max.y) / pixelRatio},
                       {"width", box.size().x / pixelRatio},
                       {"height", box.size().y / pixelRatio},
                       {"value", slider->value()}};
  }
  const MadeLevel& level = editor->edits().level();
  state["targets"] = level.targets.size();
  nlohmann::json objects = nlohmann::json::array();
  const Camera* camera = Camera::main(engine);
  // Where the editor's preview keeps the placed objects (editor_preview.h).
  GameObject* shown = ChildAtPath(engine.Find("EditorStage"), "EditorPreview/Objects");
  for (const PlacedKit& object : level.objects) {
    nlohmann::json entry = {{"id", object.id}, {"kit", object.kit}, {"keys", object.keys.size()}};
    const std::optional<std::size_t> target = level.TargetIndexOf(object.id);
    // The optional is tested, not its value, so index 0 stays distinct from null, which means the
    // object is no target.
    entry["target"] = target ? nlohmann::json(*target) : nlohmann::json(nullptr);
    // Set before the lookups so that the key exists even when there is no camera, preview object
    // or box collider.
    entry["press"] = nullptr;
    GameObject* placed = shown != nullptr ? shown->transform().FindChild(object.id) : nullptr;
    const auto* box = placed != nullptr ? placed->GetComponent<BoxCollider>() : nullptr;
    if (camera != nullptr && box != nullptr) {
      // The collider's centre is in the object's own space and may lie off its origin, so it goes
      // through the transform before the projection.
      const Vec3 screen =
          camera->WorldToScreenPoint(placed->transform().TransformPoint(box->center));
      entry["press"] = point(Vec2(screen.x, screen.y));
    }
    objects.push_back(std::move(entry));
  }
  state["objects"] = std::move(objects);
  return state;
}

}  // namespace ts
