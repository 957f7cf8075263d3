// Template: an inert tree of game objects that is not part of the scene. Its
// components are made and their fields set, but no hook runs until
// Engine::Instantiate copies the tree into the scene.
//
// Template files (JSON, in assets/) hold one object, or a scene of several
// roots as {"roots": [object, ...]}. An object is
//   { "name": "Boat", "tag": "Marker", "active": true,
//     "position": [x, y, z], "rotation": [pitch, yaw, roll], "scale": [x, y, z],
//     "components": [ { "type": "Camera", "enabled": true, "<field>": value, ... } ],
//     "children": [ object, ... ] }
// where only "name" is required. Fields that refer to objects give a path: in a
// one-object file "." is the root and "Deck/Mast" a descendant of it; in a scene
// file the first name is a root's ("Canvas/TimeSlider").
//
// Objects nest at most kDeepestChildren levels below a root. The game's own
// files go four levels down; far deeper nesting is damage, and would only make
// the reader, Instantiate and Destroy recurse as deep.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ref.h"

namespace ts {

class Engine;
class GameObject;

inline constexpr int kDeepestChildren = 64;

class Template {
 public:
  Template(Engine& engine, std::string source);
  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  GameObject& CreateRoot(std::string name);
  GameObject& CreateChild(GameObject& parent, std::string name);

  const std::vector<GameObject*>& roots() const { return roots_; }
  // The first root; throws std::logic_error for an empty template.
  GameObject& root() const;
  const std::string& source() const { return source_; }
  // An object by its path in the file (see above), or null.
  GameObject* Find(std::string_view path) const;

  // Whether a copy of the template is in play; Resources keeps the template
  // in memory while one is.
  bool hasCopyInScene() const;

 private:
  friend class EngineAccess;

  // Engine::Instantiate notes each copy it makes of the template.
  void NoteCopy(GameObject& copy) const;

  Engine& engine_;
  std::string source_;
  std::vector<GameObject*> roots_;
  bool rootsByName_ = false;
  // Copies that may still be in the scene; destroyed ones read as null and
  // are dropped when the next copy is noted, so this holds the live ones.
  mutable std::vector<Ref<GameObject>> copies_;
};

// Builds a template from a parsed file; throws AssetError naming `source`, the
// object and the reason for anything it cannot read, nesting past
// kDeepestChildren included. Takes time in proportion to the file's size,
// however deep it nests.
std::unique_ptr<Template> ReadTemplate(Engine& engine, const nlohmann::json& document,
                                       std::string source);

}  // namespace ts
