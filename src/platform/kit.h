// Kit: a prop made of primitive parts (a person, a tree, a car), kept once in
// assets/Kits/<Name>.json and placed by name in levels and in other kits
// (see kit_expansion.h).
//
//   { "name": "Person", "category": "people",
//     "slots": {"skin": [0.9, 0.75, 0.6, 1], "shirt": [0.8, 0.2, 0.2, 1]},
//     "poses": {"stand": {}, "sit": {"LegL": {"rotation": [-90, 0, 0]}}},
//     "components": [component, ...],
//     "children": [object, ...] }
//
// "name" is the file's name. "slots" are the colours a placement may change;
// in the parts, a component's "color" may give a slot's name instead of RGBA.
// "poses" are part overrides (part_overrides.h) a placement may pick; without
// one the parts stand as written. "children" are the parts, written as the
// objects of a template file (scene_template.h), and may place other kits;
// "components" (optional) go on the placed object itself. Only "name",
// "category" and "children" are required.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/part_overrides.h"
#include "platform/scene_template.h"

namespace ts {

// Deeper object trees in a kit or a level are refused rather than walked: the
// same limit as the template reader's, so the expanded tree is never refused
// there for a depth this check let through.
inline constexpr int kMaxObjectNesting = kDeepestChildren;

using SlotColors = std::map<std::string, nlohmann::json, std::less<>>;  // slot -> [r, g, b, a]

struct Kit {
  std::string name;
  std::string category;
  SlotColors slots;
  std::map<std::string, PartOverrides, std::less<>> poses;
  nlohmann::json components = nlohmann::json::array();
  nlohmann::json children = nlohmann::json::array();

  // Throws FieldError naming the place in the file and the reason.
  static Kit FromJson(const nlohmann::json& document);
};

// Throws FieldError unless `value` is [r, g, b, a] with each 0 to 1.
void CheckSlotColor(const nlohmann::json& value);

// "a, b, c": the keys of a map, for messages that list what there is.
template <class Map>
std::string KeyList(const Map& map) {
  std::string list;
  for (const auto& entry : map) {
    if (!list.empty()) list += ", ";
    list += entry.first;
  }
  return list.empty() ? "none" : list;
}

}  // namespace ts
