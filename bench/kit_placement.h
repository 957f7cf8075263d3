// KitPlacement: one placed kit as a level file writes it, for benchmarks that
// make levels of many placements.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace ts::bench {

// {"kit": kit, "name": name, "position": [x, 0, z], "rotation": [0, yaw, 0]},
// with "pose" when one is given.
inline nlohmann::json KitPlacement(const std::string& kit, const std::string& name, float x,
                                   float z, float yawDegrees, const std::string& pose = "") {
  nlohmann::json placement{
      {"kit", kit}, {"name", name}, {"position", {x, 0, z}}, {"rotation", {0, yawDegrees, 0}}};
  if (!pose.empty()) placement["pose"] = pose;
  return placement;
}

}  // namespace ts::bench
