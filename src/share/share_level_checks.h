// The checks a level read from a share code passes before the game builds
// it: the shape of a level file (objects with the keys a level object has,
// component entries with a type), how many objects it holds, its numbers and
// its kits. What only the engine can judge (a component's fields, paths that
// name no object) the level build refuses later with its own message.
#pragma once

#include <nlohmann/json.hpp>

#include "share/share_code.h"

namespace ts {

// kNone with an empty reason when the level passes; otherwise the first fault found.
struct ShareLevelVerdict {
  ShareCodeFault fault = ShareCodeFault::kNone;
  std::string reason;
};

ShareLevelVerdict CheckSharedLevel(const nlohmann::json& level, const ShareCodeChecks& checks);

}  // namespace ts
