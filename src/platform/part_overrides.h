// Part overrides: what a kit's pose, or one placement of a kit, changes on
// named parts of it. Keys are part paths below the placed object; values set
// the part's local "position", "rotation", "scale" (three numbers each) and
// "active" flag:
//   {"LegL": {"rotation": [-90, 0, 0]}, "LegL/Shin": {"rotation": [90, 0, 0]},
//    "Hat": {"active": false}}
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ts {

// More than this in one pose or placement is refused, which bounds the
// searches for the parts (each one a walk down the kit's tree).
inline constexpr std::size_t kMaxPartOverrides = 256;

struct PartOverride {
  std::string path;
  nlohmann::json values;  // an object of the keys above
};

using PartOverrides = std::vector<PartOverride>;

// Throws FieldError for anything but the form above, or for more than
// kMaxPartOverrides parts.
PartOverrides ReadPartOverrides(const nlohmann::json& value);

// Sets the override's keys on the part's object, replacing what it had.
void ApplyPartOverride(nlohmann::json& part, const PartOverride& override);

}  // namespace ts
