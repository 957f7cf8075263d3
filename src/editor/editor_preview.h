// EditorPreview: the made level as the editor shows it, built in the scene
// from the same level file the game would play (level_writer.h) without its
// timeline: the editor shows each object at the moment the maker scrubbed to
// (PoseAt), and reads taps on the scene through the objects' colliders.
//
// After an edit the preview changes only what the edit changed: an object
// removed goes, one added (a kit put down, a removal undone) is built alone,
// and each object is posed again only when its pose at the moment differs
// from the one it shows; anything else (the ground, the backdrop, the
// timeline's length, the targets, objects in another order) builds it all
// again. Scrubbing poses only what moves. While a finger drags
// an object the editor moves that object alone (MoveObject) and records one
// edit on release.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/kit_shape.h"
#include "editor/made_level.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ts {

class Engine;
class GameObject;
class Transform;

class EditorPreview {
 public:
  EditorPreview(Engine& engine, KitShapeCache& shapes) : engine_(&engine), shapes_(&shapes) {}

  // Shows `level` under `parent`, at `time`, in place of what was shown. A
  // level that cannot be built (a kit not there) throws MadeLevelError naming it.
  void Show(const MadeLevel& level, Transform& parent, double time);
  // Each object as it stands at `time`.
  void ShowMoment(const MadeLevel& level, double time);
  void Clear();
  GameObject* root() const { return root_.get(); }

  // The object a tap at `screen` lands on first, or nothing.
  std::optional<std::string> ObjectAt(Vec2 screen) const;
  // Where an object put down at `screen` stands: on top of the first object
  // the ray meets (other than `moving`), else on the ground (y = 0); nothing
  // when the ray meets neither (pointing at the sky).
  std::optional<Vec3> StandingPointAt(Vec2 screen, const std::string& moving = {}) const;
  // Shows an object at a pose without an edit (a drag under way).
  void MoveObject(const std::string& id, const KitPose& pose);

 private:
  // A placed kit as the scene shows it.
  struct ShownObject {
    std::string id;
    std::string kit;
    Ref<GameObject> object;
    int color = 0;                 // the palette colour its parts show
    std::optional<KitPose> posed;  // the pose it stands in; none when not known
  };

  void Build(const MadeLevel& level, Transform& parent);
  // Brings the shown level to `level` object by object; false (nothing
  // changed) when it must be built again whole.
  bool Update(const MadeLevel& level, Transform& parent);
  // The objects of `level` at the indices `added`, built and put under Objects.
  std::vector<ShownObject> Add(const MadeLevel& level, const std::vector<std::size_t>& added);
  void Index();
  ShownObject* Shown(const std::string& id);
  const ShownObject* Shown(const std::string& id) const;
  GameObject* ObjectNamed(const std::string& id) const;
  void ApplyPose(ShownObject& shown, const KitPose& pose);

  Engine* engine_;
  KitShapeCache* shapes_;
  Ref<GameObject> root_;
  Ref<GameObject> objects_;  // the root's "Objects", which holds the placed kits
  // What the root was built from, but for its objects.
  MadeLevel built_;
  std::vector<ShownObject> shown_;  // in the level's order
  std::unordered_map<std::string, std::size_t> indexOf_;
};

// The level file of the preview: the written level without its timeline, so
// that nothing but the editor moves it.
nlohmann::json PreviewLevel(const MadeLevel& level, KitShapeCache& shapes);

}  // namespace ts
