#include "platform/kit_expansion.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/field_codec.h"
#include "platform/kit.h"
#include "platform/kit_library.h"
#include "platform/resources.h"

namespace ts {
namespace {

// Where the JSON being walked was written: in the template file itself
// (no kit), or in a kit placed with these slot colours by an outer scope.
struct Scope {
  const Kit* kit = nullptr;
  const SlotColors* colors = nullptr;
  const Scope* outer = nullptr;
  int kitDepth = 0;
};

// The part at `path` ("LegL/Shin") among `parts` and their children, or null.
nlohmann::json* FindPart(nlohmann::json& parts, std::string_view path) {
  nlohmann::json* level = &parts;
  nlohmann::json* found = nullptr;
  while (true) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    found = nullptr;
    if (level == nullptr || !level->is_array()) return nullptr;
    for (nlohmann::json& part : *level) {
      auto it = part.find("name");
      if (it != part.end() && it->is_string() && it->get_ref<const std::string&>() == name) {
        found = &part;
        break;
      }
    }
    if (found == nullptr || slash == std::string_view::npos) return found;
    auto children = found->find("children");
    level = children == found->end() ? nullptr : &*children;
    path.remove_prefix(slash + 1);
  }
}

class Expander {
 public:
  Expander(KitLibrary& kits, const std::string& source) : kits_(kits), source_(source) {}

  void Walk(nlohmann::json& object, std::string& path, const Scope& scope, int depth) {
    if (!object.is_object()) return;  // the template reader names it
    if (object.contains("kit")) {
      Place(object, path, scope, depth);
      return;
    }
    const std::size_t mark = path.size();
    auto name = object.find("name");
    Append(path, name != object.end() && name->is_string() ? name->get<std::string>() : "?");
    if (depth > kMaxObjectNesting) {
      Fail(path, scope, "objects nest deeper than " + std::to_string(kMaxObjectNesting));
    }
    if (scope.kit != nullptr) {
      Count(path, scope);
      if (auto components = object.find("components"); components != object.end()) {
        Paint(*components, path, scope);
      }
    }
    if (auto children = object.find("children"); children != object.end() && children->is_array()) {
      for (nlohmann::json& child : *children) Walk(child, path, scope, depth + 1);
    }
    path.resize(mark);
  }

 private:
  void Place(nlohmann::json& object, std::string& path, const Scope& scope, int depth) {
    const std::size_t mark = path.size();
    const nlohmann::json& kitValue = object["kit"];
    auto name = object.find("name");
    const bool named =
        name != object.end() && name->is_string() && !name->get<std::string>().empty();
    if (!kitValue.is_string() || kitValue.get<std::string>().empty()) {
      Append(path, named ? name->get<std::string>() : "?");
      Fail(path, scope, "\"kit\" must be the name of a kit, not " + kitValue.dump());
    }
    const std::string kitName = kitValue.get<std::string>();
    const Scope* placing = &scope;
    auto fail = [&](const std::string& reason) { FailPlacing(path, *placing, kitName, reason); };
    if (name == object.end()) {
      object["name"] = kitName;
    } else if (!named) {
      Append(path, "?");
      fail("every object needs a \"name\"");
    }
    Append(path, object["name"].get<std::string>());
    if (depth > kMaxObjectNesting) {
      Fail(path, scope, "objects nest deeper than " + std::to_string(kMaxObjectNesting));
    }
    if (scope.kit != nullptr) Count(path, scope);

    for (const Scope* s = &scope; s != nullptr; s = s->outer) {
      if (s->kit != nullptr && s->kit->name == kitName) {
        fail("the kit is placed inside itself (" + Chain(scope, kitName) + ")");
      }
    }
    if (scope.kitDepth >= kMaxKitNesting) {
      fail("kits are placed inside kits more than " + std::to_string(kMaxKitNesting) + " deep (" +
           Chain(scope, kitName) + ")");
    }
    const Kit* kit = nullptr;
    try {
      kit = &kits_.Find(kitName);
    } catch (const AssetError& error) {
      fail(error.what());
    }

    SlotColors colors = kit->slots;
    if (auto given = object.find("colors"); given != object.end()) {
      if (!given->is_object()) fail("\"colors\" must be an object of slot colours");
      for (const auto& [slot, color] : given->items()) {
        auto it = colors.find(slot);
        if (it == colors.end()) {
          fail("no colour slot '" + slot + "' (the slots are " + KeyList(kit->slots) + ")");
        }
        it->second = SlotColor(color, slot, scope, fail);
      }
    }
    const PartOverrides* pose = nullptr;
    std::string poseName;
    if (auto given = object.find("pose"); given != object.end()) {
      if (!given->is_string()) fail("\"pose\" must be the name of one of the kit's poses");
      poseName = given->get<std::string>();
      auto it = kit->poses.find(poseName);
      if (it == kit->poses.end()) {
        fail("no pose '" + poseName + "' (the poses are " + KeyList(kit->poses) + ")");
      }
      pose = &it->second;
    }
    PartOverrides overrides;
    if (auto given = object.find("parts"); given != object.end()) {
      try {
        overrides = ReadPartOverrides(*given);
      } catch (const FieldError& error) {
        fail(std::string("\"parts\": ") + error.what());
      }
    }

    // The kit's parts, with this placement's colours and the kits they place.
    const Scope inner{kit, &colors, &scope, scope.kitDepth + 1};
    nlohmann::json parts = kit->children;
    for (nlohmann::json& part : parts) Walk(part, path, inner, depth + 1);
    if (pose != nullptr) {
      for (const PartOverride& override : *pose) {
        nlohmann::json* part = FindPart(parts, override.path);
        if (part == nullptr) {
          fail("pose '" + poseName + "' sets part '" + override.path + "', which " +
               kits_.FileOf(kitName).string() + " does not have");
        }
        ApplyPartOverride(*part, override);
      }
    }
    for (const PartOverride& override : overrides) {
      nlohmann::json* part = FindPart(parts, override.path);
      if (part == nullptr) {
        fail("\"parts\" sets part '" + override.path + "', which the kit does not have");
      }
      ApplyPartOverride(*part, override);
    }

    nlohmann::json components = kit->components;
    Paint(components, path, inner);
    if (auto own = object.find("components"); own != object.end()) {
      if (!own->is_array()) fail("\"components\" must be an array");
      if (scope.kit != nullptr) Paint(*own, path, scope);
      for (nlohmann::json& component : *own) components.push_back(std::move(component));
    }
    if (auto own = object.find("children"); own != object.end()) {
      if (!own->is_array()) fail("\"children\" must be an array");
      const std::size_t kitParts = parts.size();
      for (nlohmann::json& child : *own) {
        Walk(child, path, scope, depth + 1);
        auto childName = child.is_object() ? child.find("name") : child.end();
        if (child.is_object() && childName != child.end() && childName->is_string()) {
          const std::string& named = childName->get_ref<const std::string&>();
          for (std::size_t i = 0; i < kitParts; ++i) {
            if (parts[i]["name"] == named) {
              fail("child '" + named + "' has the name of a part of the kit");
            }
          }
        }
        parts.push_back(std::move(child));
      }
    }

    object.erase("kit");
    object.erase("colors");
    object.erase("pose");
    object.erase("parts");
    if (!components.empty()) {
      object["components"] = std::move(components);
    } else {
      object.erase("components");
    }
    object["children"] = std::move(parts);
    path.resize(mark);
  }

  // A placement's colour for one slot: [r, g, b, a], or inside a kit the
  // name of a slot of the kit that places it.
  template <class Fail>
  nlohmann::json SlotColor(const nlohmann::json& color, const std::string& slot, const Scope& scope,
                           const Fail& fail) const {
    if (color.is_string() && scope.kit != nullptr) {
      auto it = scope.colors->find(color.get<std::string>());
      if (it == scope.colors->end()) {
        fail("slot '" + slot + "': '" + color.get<std::string>() + "' is not a slot of kit '" +
             scope.kit->name + "'");
      }
      return it->second;
    }
    try {
      CheckSlotColor(color);
    } catch (const FieldError& error) {
      fail("slot '" + slot + "': " + error.what());
    }
    return color;
  }

  // Slot names given as components' colours become the slots' colours.
  void Paint(nlohmann::json& components, const std::string& path, const Scope& scope) const {
    if (!components.is_array()) return;  // the template reader names it
    for (nlohmann::json& component : components) {
      if (!component.is_object()) continue;
      auto color = component.find("color");
      if (color == component.end() || !color->is_string()) continue;
      auto slot = scope.colors->find(color->get<std::string>());
      if (slot == scope.colors->end()) {
        Fail(path, scope, "colour '" + color->get<std::string>() + "' is not a slot");
      }
      *color = slot->second;
    }
  }

  void Count(const std::string& path, const Scope& scope) {
    if (++parts_ > kMaxKitParts) {
      Fail(path, scope,
           "the kits placed in this file add more than " + std::to_string(kMaxKitParts) +
               " objects");
    }
  }

  static void Append(std::string& path, const std::string& name) {
    if (!path.empty()) path += '/';
    path += name;
  }

  // "Outer > Inner > kit": the kits being placed, outermost first.
  static std::string Chain(const Scope& scope, const std::string& kit) {
    std::vector<std::string> names{kit};
    for (const Scope* s = &scope; s != nullptr; s = s->outer) {
      if (s->kit != nullptr) names.push_back(s->kit->name);
    }
    std::string chain;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
      chain += chain.empty() ? "" : " > ";
      chain += *it;
    }
    return chain;
  }

  // A fault of the placement of `kit` at `path`, made in `scope`.
  [[noreturn]] void FailPlacing(const std::string& path, const Scope& scope, const std::string& kit,
                                const std::string& reason) const {
    std::string where = source_ + ": object '" + path + "': kit '" + kit + "'";
    if (scope.kit != nullptr) where += " (placed by kit '" + scope.kit->name + "')";
    throw AssetError(where + ": " + reason);
  }

  // A fault inside `scope`: of the file itself, or of the kit being placed.
  [[noreturn]] void Fail(const std::string& path, const Scope& scope,
                         const std::string& reason) const {
    if (scope.kit != nullptr) {
      throw AssetError(source_ + ": object '" + path + "': in kit '" + scope.kit->name +
                       "': " + reason);
    }
    throw AssetError(source_ + ": object '" + path + "': " + reason);
  }

  KitLibrary& kits_;
  const std::string& source_;
  std::size_t parts_ = 0;
};

}  // namespace

void ExpandKits(nlohmann::json& document, KitLibrary& kits, const std::string& source) {
  Expander expander(kits, source);
  std::string path;
  const Scope file;
  if (document.is_object() && document.contains("roots")) {
    auto& roots = document["roots"];
    if (!roots.is_array()) return;  // the template reader names it
    for (nlohmann::json& root : roots) expander.Walk(root, path, file, 1);
  } else {
    expander.Walk(document, path, file, 1);
  }
}

nlohmann::json WithKitsExpanded(nlohmann::json document, Resources& resources,
                                const std::string& source) {
  KitLibrary kits(resources);
  ExpandKits(document, kits, source);
  return document;
}

}  // namespace ts
