/*
 * Rewrites a template document in place so that every placement of a kit becomes a plain object
 * with the kit's components and parts. Walk goes down the tree and hands placements to Place,
 * which walks a copy of the kit's parts in a new Scope, so kits inside kits are expanded first,
 * and then applies poses, colours and the placement's own additions. Scopes live on the call stack
 * and link outward, and one path string is shared by all calls. The first fault throws AssetError
 * and leaves the document partly expanded.
 */
#include "platform/kit_expansion.h"

#include <set>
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
  // The kit's slots with the placement's colours over them. It points at a local of Place, so a
  // scope is valid only while that call runs. Null in the file's own scope, where slot names mean
  // nothing.
  const SlotColors* colors = nullptr;
  const Scope* outer = nullptr;
  int kitDepth = 0;
};

// The part at `path` ("LegL/Shin") among `parts` and their children, or null.
nlohmann::json* FindPart(nlohmann::json& parts, std::string_view path) {
  // For "LegL/Shin" the first round finds LegL and moves to its children, the second finds Shin
  // and returns it, as no slash is left. Among siblings of one name the first wins. The result
  // points into the tree, so it must be used before the arrays around it change.
  nlohmann::json* level = &parts;
  while (true) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    nlohmann::json* found = nullptr;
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

// One expander serves one document: parts_ runs on across all its placements. It keeps references
// to the library and the source name, which must outlive it.
class Expander {
 public:
  Expander(KitLibrary& kits, const std::string& source) : kits_(kits), source_(source) {}

  void Walk(nlohmann::json& object, std::string& path, const Scope& scope, int depth) {
    if (!object.is_object()) return;  // the template reader names it
    if (object.contains("kit")) {
      Place(object, path, scope, depth);
      return;
    }
    // Each call puts the path back to the length it found: "Street" grows to "Street/Lamp" and is
    // cut to 6 characters again. After a throw it stays long, which does no harm as the expansion
    // ends there.
    const std::size_t mark = path.size();
    auto name = object.find("name");
    Append(path, name != object.end() && name->is_string() ? name->get<std::string>() : "?");
    if (depth > kMaxObjectNesting) {
      Fail(path, scope, "objects nest deeper than " + std::to_string(kMaxObjectNesting));
    }
    // Objects written in the file itself are neither counted nor painted; only those that come
    // from a kit are.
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
  // One placement being expanded: where it is, and the kit it names.
  struct Site {
    const Expander& expander;
    // A reference to the shared string, so a message shows the path as it stands when Fail is
    // called, not when the site was made.
    std::string& path;   // the placement's, extended while its own children are walked
    const Scope& scope;  // where the placement is written
    const std::string& kit;
    [[noreturn]] void Fail(const std::string& reason) const {
      expander.FailPlacing(path, scope, kit, reason);
    }
  };

  void Place(nlohmann::json& object, std::string& path, const Scope& scope, int depth) {
    const std::size_t mark = path.size();
    // The name is copied out, because the site refers to it until the end while the object's "kit"
    // key is erased below.
    const std::string kitName = NameOfKit(object, path, scope);
    const Site site{*this, path, scope, kitName};
    auto name = object.find("name");
    if (name == object.end()) {
      object["name"] = kitName;
    } else if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
      Append(path, "?");
      site.Fail("every object needs a \"name\"");
    }
    Append(path, object["name"].get<std::string>());
    if (depth > kMaxObjectNesting) {
      Fail(path, scope, "objects nest deeper than " + std::to_string(kMaxObjectNesting));
    }
    // A placement counts as an object only when a kit wrote it. Placing a kit of three plain parts
    // in the file adds 3, for the parts alone.
    if (scope.kit != nullptr) Count(path, scope);
    // This must come before the parts are walked: a kit that contains itself would recurse until
    // another limit stopped it, with a less helpful message.
    CheckNesting(site);
    const Kit* kit = nullptr;
    try {
      // The kit is used again after its parts are walked, and that walk may look up other kits, so
      // the reference must stay valid through later calls of Find.
      kit = &kits_.Find(kitName);
    } catch (const AssetError& error) {
      site.Fail(error.what());
    }

    const SlotColors colors = ColorsOf(object, *kit, site);
    const Scope inner{kit, &colors, &scope, scope.kitDepth + 1};
    // A copy, since the walk rewrites it and the library's kit must stay as it was for the next
    // placement.
    nlohmann::json parts = kit->children;
    for (nlohmann::json& part : parts) Walk(part, path, inner, depth + 1);
    // The parts are already expanded here, so a pose or an override can reach a part of a kit
    // placed inside this one, by a path through that placement's name.
    Pose(object, *kit, parts, site);
    nlohmann::json components = kit->components;
    Paint(components, path, inner);
    AddOwn(object, components, parts, site, depth);

    // The keys that only a placement has go, which leaves a plain object.
    for (const char* key : {"kit", "colors", "pose", "parts"}) object.erase(key);
    if (!components.empty()) {
      object["components"] = std::move(components);
    } else {
      // AddOwn has moved the placement's own components out, so whatever is left under the key is
      // replaced above or dropped here; the children are replaced below for the same reason.
      object.erase("components");
    }
    object["children"] = std::move(parts);
    path.resize(mark);
  }

  std::string NameOfKit(const nlohmann::json& object, std::string& path, const Scope& scope) const {
    const nlohmann::json& kit = *object.find("kit");
    if (kit.is_string() && !kit.get_ref<const std::string&>().empty())
      return kit.get<std::string>();
    // Place has not yet added the object's name to the path, so it is added here for the message.
    auto name = object.find("name");
    Append(path, name != object.end() && name->is_string() ? name->get<std::string>() : "?");
    Fail(path, scope, "\"kit\" must be the name of a kit, not " + kit.dump());
  }

  static void CheckNesting(const Site& site) {
    // Only the kits around the spot where the placement is written count. A Person that the file
    // lists as a child of a placed Person is in the file's scope and passes; a Person among
    // Person's own parts fails.
    for (const Scope* s = &site.scope; s != nullptr; s = s->outer) {
      if (s->kit != nullptr && s->kit->name == site.kit) {
        site.Fail("the kit is placed inside itself (" + Chain(site.scope, site.kit) + ")");
      }
    }
    // The file's scope has depth 0 and each kit adds 1, so a chain holds at most kMaxKitNesting
    // kits.
    if (site.scope.kitDepth >= kMaxKitNesting) {
      site.Fail("kits are placed inside kits more than " + std::to_string(kMaxKitNesting) +
                " deep (" + Chain(site.scope, site.kit) + ")");
    }
  }

  // The kit's slot colours with the placement's "colors" over them.
  static SlotColors ColorsOf(const nlohmann::json& object, const Kit& kit, const Site& site) {
    SlotColors colors = kit.slots;
    auto given = object.find("colors");
    if (given == object.end()) return colors;
    if (!given->is_object()) site.Fail("\"colors\" must be an object of slot colours");
    for (const auto& [slot, color] : given->items()) {
      auto it = colors.find(slot);
      // A colour may only replace a slot the kit has; an unknown name is refused rather than
      // added.
      if (it == colors.end()) {
        site.Fail("no colour slot '" + slot + "' (the slots are " + KeyList(kit.slots) + ")");
      }
      it->second = SlotColor(color, slot, site);
    }
    return colors;
  }

  // A placement's colour for one slot: [r, g, b, a], or inside a kit the
  // name of a slot of the kit that places it.
  static nlohmann::json SlotColor(const nlohmann::json& color, const std::string& slot,
                                  const Site& site) {
    const Scope& scope = site.scope;
    if (color.is_string() && scope.kit != nullptr) {
      // The lookup uses the colours in force, not the kit's defaults, so a choice passes down. If
      // the file places Car with "body" red and Car places Door with "panel": "body", the door's
      // panel is red. These colours were checked when they entered the scope.
      auto it = scope.colors->find(color.get_ref<const std::string&>());
      if (it == scope.colors->end()) {
        site.Fail("slot '" + slot + "': '" + color.get<std::string>() + "' is not a slot of kit '" +
                  scope.kit->name + "'");
      }
      return it->second;
    }
    // In the file's scope a string ends up here too and is refused, as there is no slot it could
    // name.
    try {
      CheckSlotColor(color);
    } catch (const FieldError& error) {
      site.Fail("slot '" + slot + "': " + error.what());
    }
    return color;
  }

  // The kit's pose that the placement names, then the placement's own part
  // overrides, on the expanded parts.
  void Pose(const nlohmann::json& object, const Kit& kit, nlohmann::json& parts,
            const Site& site) const {
    if (auto given = object.find("pose"); given != object.end()) {
      if (!given->is_string()) site.Fail("\"pose\" must be the name of one of the kit's poses");
      const std::string& pose = given->get_ref<const std::string&>();
      auto it = kit.poses.find(pose);
      if (it == kit.poses.end()) {
        site.Fail("no pose '" + pose + "' (the poses are " + KeyList(kit.poses) + ")");
      }
      for (const PartOverride& override : it->second) {
        nlohmann::json* part = FindPart(parts, override.path);
        if (part == nullptr) {
          site.Fail("pose '" + pose + "' sets part '" + override.path + "', which " +
                    kits_.FileOf(kit.name).string() + " does not have");
        }
        ApplyPartOverride(*part, override);
      }
    }
    // The placement's own overrides come after the pose, so they work on the parts as the pose
    // left them.
    if (auto given = object.find("parts"); given != object.end()) {
      PartOverrides overrides;
      try {
        overrides = ReadPartOverrides(*given);
      } catch (const FieldError& error) {
        site.Fail(std::string("\"parts\": ") + error.what());
      }
      for (const PartOverride& override : overrides) {
        nlohmann::json* part = FindPart(parts, override.path);
        if (part == nullptr) {
          site.Fail("\"parts\" sets part '" + override.path + "', which the kit does not have");
        }
        ApplyPartOverride(*part, override);
      }
    }
  }

  // The placement's own components after the kit's, and its own children
  // after the kit's parts, each walked in the scope they were written in.
  void AddOwn(nlohmann::json& object, nlohmann::json& components, nlohmann::json& parts,
              const Site& site, int depth) {
    if (auto own = object.find("components"); own != object.end()) {
      if (!own->is_array()) site.Fail("\"components\" must be an array");
      // Painted with the colours of the scope that wrote them, not with those of the kit being
      // placed. The file's scope has no colours to look in, so its components are left alone.
      if (site.scope.kit != nullptr) Paint(*own, site.path, site.scope);
      for (nlohmann::json& component : *own) components.push_back(std::move(component));
    }
    auto own = object.find("children");
    if (own == object.end()) return;
    if (!own->is_array()) site.Fail("\"children\" must be an array");
    // Collected before the loop adds to parts, so each own child is compared with the kit's parts
    // and not with its own siblings.
    std::set<std::string, std::less<>> kitParts;
    for (const nlohmann::json& part : parts) {
      if (auto name = part.find("name"); name != part.end() && name->is_string()) {
        kitParts.insert(name->get<std::string>());
      }
    }
    for (nlohmann::json& child : *own) {
      // Walked before the name is compared, because a placement without a name gets its kit's name
      // only in the walk.
      Walk(child, site.path, site.scope, depth + 1);
      // A child that is no object passes through unchanged.
      auto name = child.is_object() ? child.find("name") : child.end();
      if (child.is_object() && name != child.end() && name->is_string() &&
          kitParts.contains(name->get_ref<const std::string&>())) {
        site.Fail("child '" + name->get<std::string>() + "' has the name of a part of the kit");
      }
      parts.push_back(std::move(child));
    }
  }

  // Slot names given as components' colours become the slots' colours.
  void Paint(nlohmann::json& components, const std::string& path, const Scope& scope) const {
    if (!components.is_array()) return;  // the template reader names it
    for (nlohmann::json& component : components) {
      if (!component.is_object()) continue;
      auto color = component.find("color");
      // RGBA arrays stay as they are; only a string is taken as a slot's name.
      if (color == component.end() || !color->is_string()) continue;
      auto slot = scope.colors->find(color->get<std::string>());
      if (slot == scope.colors->end()) {
        Fail(path, scope, "colour '" + color->get<std::string>() + "' is not a slot");
      }
      *color = slot->second;
    }
  }

  void Count(const std::string& path, const Scope& scope) {
    // Exactly kMaxKitParts objects are allowed. The total matters because nesting multiplies: a
    // kit with 10 placements of a kit of 10 parts adds 10 + 100 = 110 objects.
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
    // Gathered from the inside out and then read backwards. If A places B and B places A, the
    // names are A, B, A and the chain reads "A > B > A".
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
    // The kit named in brackets is the one whose file holds the placement, which is where the
    // fault has to be mended.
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
  // No kit, no colours and kit depth 0. Top objects start at depth 1, as the top parts do in a
  // kit's own check.
  const Scope file;
  if (document.is_object() && document.contains("roots")) {
    auto& roots = document["roots"];
    if (!roots.is_array()) return;  // the template reader names it
    for (nlohmann::json& root : roots) expander.Walk(root, path, file, 1);
  } else {
    // Without "roots" the document is itself the one object to expand, and may be a placement.
    expander.Walk(document, path, file, 1);
  }
}

nlohmann::json WithKitsExpanded(nlohmann::json document, Resources& resources,
                                const std::string& source) {
  // The document came by value, so a caller that passed a copy keeps its own unchanged even if the
  // expansion throws halfway.
  KitLibrary kits(resources);
  ExpandKits(document, kits, source);
  return document;
}

}  // namespace ts
