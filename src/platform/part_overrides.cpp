/*
 * Checks a JSON object of part settings and turns it into a list of paths with their values, which
 * ApplyPartOverride later writes onto a part. All checking happens while reading; applying relies
 * on it.
 */
#include "platform/part_overrides.h"

#include "platform/field_codec.h"

namespace ts {
namespace {

// Integers and fractions both pass, so [0, 90, 0.5] is accepted.
bool IsVec3(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 3) return false;
  for (const auto& number : value) {
    if (!number.is_number()) return false;
  }
  return true;
}

}  // namespace

PartOverrides ReadPartOverrides(const nlohmann::json& value) {
  if (!value.is_object()) throw FieldError("expected an object of part paths");
  if (value.size() > kMaxPartOverrides) {
    throw FieldError("sets " + std::to_string(value.size()) + " parts, more than " +
                     std::to_string(kMaxPartOverrides));
  }
  PartOverrides overrides;
  for (const auto& [path, values] : value.items()) {
    const std::string where = "part '" + path + "': ";
    if (path.empty()) throw FieldError("a part path is empty");
    if (!values.is_object()) throw FieldError(where + "expected an object");
    for (const auto& [key, setting] : values.items()) {
      if (key == "position" || key == "rotation" || key == "scale") {
        if (!IsVec3(setting)) throw FieldError(where + "\"" + key + "\" is an array of 3 numbers");
      } else if (key == "active") {
        if (!setting.is_boolean()) throw FieldError(where + "\"active\" is true or false");
      } else {
        throw FieldError(where + "unknown key '" + key +
                         "' (a part sets position, rotation, scale and active)");
      }
    }
    // Stored only after each of its keys has passed; an empty settings object passes too.
    overrides.push_back({path, values});
  }
  return overrides;
}

void ApplyPartOverride(nlohmann::json& part, const PartOverride& override) {
  // Keys the override lacks keep the part's own value: {"active": false} leaves "position" alone.
  // The part must be a JSON object or null.
  for (const auto& [key, setting] : override.values.items()) part[key] = setting;
}

}  // namespace ts
