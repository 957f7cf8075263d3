/*
 * Reads a kit's JSON document into a Kit and throws FieldError at the first fault. Slots are read
 * before the parts, because PartChecker holds every colour name in the parts against them. Parts
 * and components are checked but kept as JSON, with slot names and placements of other kits still
 * in it; the expansion resolves those for each placement.
 */
#include "platform/kit.h"

#include <set>

#include "platform/field_codec.h"

namespace ts {

void CheckSlotColor(const nlohmann::json& value) {
  // Once good is false the loop stops, so no element is read from a value of the wrong shape. [1,
  // 0.5, 0, 1] passes, while [255, 0, 0, 1] fails at its first number.
  bool good = value.is_array() && value.size() == 4;
  for (std::size_t i = 0; good && i < 4; ++i) {
    good = value[i].is_number() && value[i].get<double>() >= 0.0 && value[i].get<double>() <= 1.0;
  }
  if (!good) throw FieldError("a colour is [r, g, b, a] with each 0 to 1");
}

namespace {

// Checks what only a kit's parts may hold: slot names as colours, names
// that are unique among siblings (so that poses and tracks find one part).
class PartChecker {
 public:
  explicit PartChecker(const SlotColors& slots) : slots_(slots) {}

  void CheckChildren(const nlohmann::json& children, const std::string& parentPath, int depth) {
    if (!children.is_array()) throw FieldError(Where(parentPath) + "\"children\" must be an array");
    // A kit's top parts are at depth 1. The test comes before the loop, which bounds the recursion
    // and refuses even an empty array one level too deep.
    if (depth > kMaxObjectNesting) {
      throw FieldError(Where(parentPath) + "parts nest deeper than " +
                       std::to_string(kMaxObjectNesting));
    }
    // A new set for each array: LegL/Foot and LegR/Foot may both exist, two parts called Foot
    // under LegL may not.
    std::set<std::string, std::less<>> names;
    for (const auto& part : children) {
      if (!part.is_object()) throw FieldError(Where(parentPath) + "a part must be a JSON object");
      const bool placement = part.contains("kit");
      std::string name;
      // A placement without a name goes by its kit's name, the same default the expansion gives
      // it. Two unnamed placements of one kit side by side therefore clash here.
      if (auto it = part.find("name"); it != part.end() && it->is_string()) {
        name = it->get<std::string>();
      } else if (placement && part.find("kit")->is_string()) {
        name = part.find("kit")->get<std::string>();
      }
      if (name.empty()) throw FieldError(Where(parentPath) + "every part needs a \"name\"");
      const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
      if (!names.insert(name).second) {
        throw FieldError(Where(parentPath) + "two parts are named '" + name + "'");
      }
      if (auto components = part.find("components"); components != part.end()) {
        CheckComponents(*components, path);
      }
      if (placement) {
        if (auto colors = part.find("colors"); colors != part.end() && colors->is_object()) {
          for (const auto& [slot, color] : colors->items()) {
            // A string must be a slot of the kit being read, the one that places the other. RGBA
            // values, and whether the placed kit has the slot on the left, are checked when the
            // placement is expanded.
            if (color.is_string()) CheckSlot(color.get<std::string>(), path);
          }
        }
      }
      if (auto grandchildren = part.find("children"); grandchildren != part.end()) {
        CheckChildren(*grandchildren, path, depth + 1);
      }
    }
  }

  void CheckComponents(const nlohmann::json& components, const std::string& path) {
    if (!components.is_array()) throw FieldError(Where(path) + "\"components\" must be an array");
    for (const auto& component : components) {
      if (!component.is_object()) continue;  // the template reader names it
      if (auto color = component.find("color"); color != component.end() && color->is_string()) {
        CheckSlot(color->get<std::string>(), path);
      }
    }
  }

 private:
  void CheckSlot(const std::string& slot, const std::string& path) const {
    if (!slots_.contains(slot)) {
      throw FieldError(Where(path) + "colour '" + slot + "' is not a slot (the slots are " +
                       KeyList(slots_) + ")");
    }
  }

  static std::string Where(const std::string& path) {
    return path.empty() ? std::string() : "part '" + path + "': ";
  }

  // Held by reference, so the map must outlive the checker and be filled before the first check.
  const SlotColors& slots_;
};

}  // namespace

Kit Kit::FromJson(const nlohmann::json& document) {
  if (!document.is_object()) throw FieldError("a kit file holds one JSON object");
  static const std::set<std::string, std::less<>> kKeys{"name",  "category",   "slots",
                                                        "poses", "components", "children"};
  // An unknown key is refused, so that a misspelt optional one, such as "pose" for "poses", is not
  // silently ignored.
  for (const auto& [key, value] : document.items()) {
    if (!kKeys.contains(key)) throw FieldError("unknown key '" + key + "'");
  }
  Kit kit;
  auto text = [&document](const char* key) {
    auto it = document.find(key);
    if (it == document.end() || !it->is_string() || it->get<std::string>().empty()) {
      throw FieldError(std::string("every kit needs a \"") + key + "\"");
    }
    return it->get<std::string>();
  };
  kit.name = text("name");
  kit.category = text("category");
  if (auto slots = document.find("slots"); slots != document.end()) {
    if (!slots->is_object()) throw FieldError("\"slots\" must be an object of colours");
    for (const auto& [slot, color] : slots->items()) {
      try {
        CheckSlotColor(color);
      } catch (const FieldError& error) {
        throw FieldError("slot '" + slot + "': " + error.what());
      }
      kit.slots.emplace(slot, color);
    }
  }
  if (auto poses = document.find("poses"); poses != document.end()) {
    if (!poses->is_object()) throw FieldError("\"poses\" must be an object of poses");
    for (const auto& [pose, parts] : poses->items()) {
      try {
        // Whether the parts a pose names exist is not checked here: a path may lead into another
        // placed kit, whose parts appear only in the expansion.
        kit.poses.emplace(pose, ReadPartOverrides(parts));
      } catch (const FieldError& error) {
        throw FieldError("pose '" + pose + "': " + error.what());
      }
    }
  }
  auto children = document.find("children");
  if (children == document.end() || !children->is_array() || children->empty()) {
    throw FieldError("every kit needs \"children\", an array of its parts");
  }
  PartChecker checker(kit.slots);
  // The empty path stands for the kit itself, so messages about its top level carry no part
  // prefix.
  checker.CheckChildren(*children, "", 1);
  kit.children = *children;
  if (auto components = document.find("components"); components != document.end()) {
    checker.CheckComponents(*components, "");
    kit.components = *components;
  }
  return kit;
}

}  // namespace ts
