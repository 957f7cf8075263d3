// EditorPreview: the made level as the editor shows it, built in the scene
// from the same level file the game would play (level_writer.h) without its
// timeline: the editor shows each object at the moment the maker scrubbed to
// (PoseAt), and reads taps on the scene through the objects' colliders.
//
// The preview is rebuilt after each edit; while a finger drags an object the
// editor moves that object alone (MoveObject) and records one edit on release.
#pragma once

#include <map>
#include <optional>
#include <string>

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

  // Replaces what is shown by `level` under `parent`, at `time`. A level
  // that cannot be built (a kit not there) throws MadeLevelError naming it.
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
  GameObject* ObjectNamed(const std::string& id) const;
  void ApplyPose(GameObject& object, const PlacedKit& placed, const KitPose& pose);

  Engine* engine_;
  KitShapeCache* shapes_;
  Ref<GameObject> root_;
  std::map<std::string, int> shownColor_;  // the palette colour each object shows
};

// The level file of the preview: the written level without its timeline, so
// that nothing but the editor moves it.
nlohmann::json PreviewLevel(const MadeLevel& level, KitShapeCache& shapes);

}  // namespace ts
