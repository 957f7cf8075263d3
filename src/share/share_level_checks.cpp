/*
 * Walks a level's JSON from the root down, parents before children, and reports the first thing
 * that breaks the rules. The root must first prove to be a level, by its name and its
 * LevelManager; then each object passes the same tests in turn: count, keys, kit, numbers,
 * components, children. The walk carries a path of names for the message and keeps one verdict,
 * and once that holds a fault the remaining calls return without looking further.
 */
#include "share/share_level_checks.h"

#include <array>
#include <cmath>
#include <string_view>

namespace ts {
namespace {

// The keys of a template object and of a kit placement (kit_expansion.h).
constexpr std::array<std::string_view, 12> kObjectKeys{
    "name",     "tag",        "active",   "position", "rotation", "scale",
    "components", "children", "kit",      "colors",   "pose",     "parts"};

// The text under `key`, or `otherwise` when there is none or it is no text.
std::string TextAt(const nlohmann::json& object, const char* key, std::string otherwise) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : otherwise;
}

// Compares exactly, capitals included. A key newly allowed in level objects must join the list
// above, or each level that uses it is refused as kUnknownField.
bool IsObjectKey(std::string_view key) {
  for (std::string_view known : kObjectKeys) {
    if (key == known) return true;
  }
  return false;
}

class LevelWalk {
 public:
  explicit LevelWalk(const ShareCodeChecks& checks) : checks_(checks) {}

  ShareLevelVerdict Run(const nlohmann::json& level) {
    if (!level.is_object()) return Fault(ShareCodeFault::kNotALevel, "the level is not a JSON object");
    const auto name = level.find("name");
    if (name == level.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      return Fault(ShareCodeFault::kNotALevel, "the level has no name");
    }
    // Only the root's own components count; a LevelManager on a child does not make this a level.
    if (!HasLevelManager(level)) {
      return Fault(ShareCodeFault::kNotALevel, "the level's root has no LevelManager");
    }
    Object(level, name->get<std::string>());
    return verdict_;
  }

 private:
  static bool HasLevelManager(const nlohmann::json& level) {
    const auto components = level.find("components");
    if (components == level.end() || !components->is_array()) return false;
    for (const nlohmann::json& entry : *components) {
      if (entry.is_object() && TextAt(entry, "type", "") == "LevelManager") return true;
    }
    return false;
  }

  ShareLevelVerdict Fault(ShareCodeFault fault, std::string reason) {
    // The first fault stays, so callers may carry on after one without overwriting its reason.
    if (verdict_.fault == ShareCodeFault::kNone) verdict_ = {fault, std::move(reason)};
    return verdict_;
  }
  bool failed() const { return verdict_.fault != ShareCodeFault::kNone; }

  void Object(const nlohmann::json& object, const std::string& path) {
    if (failed()) return;
    // The root counts as well: the 10,000th object passes and the 10,001st is refused. Entries
    // that turn out not to be objects are counted too, since the test for that comes after.
    if (++objects_ > kMaxShareObjects) {
      Fault(ShareCodeFault::kTooManyObjects,
            "more than " + std::to_string(kMaxShareObjects) + " objects");
      return;
    }
    if (!object.is_object()) {
      Fault(ShareCodeFault::kNotALevel, "'" + path + "' is not a JSON object");
      return;
    }
    for (const auto& [key, value] : object.items()) {
      if (!IsObjectKey(key)) {
        Fault(ShareCodeFault::kUnknownField, "'" + path + "' has the unknown key '" + key + "'");
        return;
      }
    }
    if (const auto kit = object.find("kit"); kit != object.end()) {
      // Must come before the lookup, because get_ref throws on a value that is not text.
      if (!kit->is_string()) {
        Fault(ShareCodeFault::kNotALevel, "'" + path + "' names its kit with no text");
        return;
      }
      if (checks_.isKnownKit && !checks_.isKnownKit(kit->get_ref<const std::string&>())) {
        Fault(ShareCodeFault::kUnknownKit,
              "'" + path + "' places the kit '" + kit->get<std::string>() +
                  "', which this game does not have");
        return;
      }
    }
    // Values judges numbers and nulls alone, so a wrong shape under these keys raises no fault
    // here.
    for (const char* key : {"position", "rotation", "scale", "colors", "parts"}) {
      if (const auto value = object.find(key); value != object.end()) Values(*value, path);
    }
    if (const auto components = object.find("components"); components != object.end()) {
      if (!components->is_array()) {
        Fault(ShareCodeFault::kNotALevel, "'" + path + "' has components that are not a list");
        return;
      }
      for (const nlohmann::json& entry : *components) {
        // The order matters: on a const object, operator[] with a missing key is undefined
        // behaviour, so contains has to be asked first.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
          Fault(ShareCodeFault::kNotALevel, "'" + path + "' has a component without a type");
          return;
        }
        Values(entry, path + " (" + entry["type"].get<std::string>() + ")");
      }
    }
    if (const auto children = object.find("children"); children != object.end()) {
      if (!children->is_array()) {
        Fault(ShareCodeFault::kNotALevel, "'" + path + "' has children that are not a list");
        return;
      }
      for (const nlohmann::json& child : *children) {
        // The name for the path falls back to the kit, then to a question mark: below Park, a
        // nameless child with the kit Tree is reported as Park/Tree.
        const std::string childName =
            child.is_object() ? TextAt(child, "name", TextAt(child, "kit", "?")) : "?";
        Object(child, path + "/" + childName);
      }
    }
  }

  // Every number below `value`. Level files hold no nulls: a null where a
  // number belongs is what JSON writers make of NaN and infinity.
  void Values(const nlohmann::json& value, const std::string& where) {
    if (failed()) return;
    if (value.is_number_float() || value.is_number_integer() || value.is_number_unsigned()) {
      const double number = value.get<double>();
      // The limit itself passes: 1000000 is accepted and -1000001 is not. NaN needs the separate
      // test, because comparing it with the limit is false and would let it through.
      if (!std::isfinite(number) || std::fabs(number) > kMaxShareNumber) {
        Fault(ShareCodeFault::kNumberOutOfRange,
              "'" + where + "' holds the number " + value.dump() + ", out of the range of " +
                  std::to_string(static_cast<long>(kMaxShareNumber)));
      }
    } else if (value.is_null()) {
      Fault(ShareCodeFault::kNumberOutOfRange,
            "'" + where + "' holds a null, which stands for a number that is not one (NaN)");
    } else if (value.is_array() || value.is_object()) {
      // For an object this visits the values and not the keys. The same `where` goes down with
      // them, so a message names the object and component but not the field.
      for (const nlohmann::json& item : value) Values(item, where);
    }
  }

  const ShareCodeChecks& checks_;
  std::size_t objects_ = 0;
  ShareLevelVerdict verdict_;
};

}  // namespace

// A fresh walk for each call, so that the count and the verdict start from nothing. It keeps only
// a reference to `checks`, which outlives it because the walk ends within this line.
ShareLevelVerdict CheckSharedLevel(const nlohmann::json& level, const ShareCodeChecks& checks) {
  return LevelWalk(checks).Run(level);
}

}  // namespace ts
