// Finds an object by its path of names from a root, hidden or not, for tests
// of objects the engine's own lookups skip while they are inactive.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace ts::testing {

// The object at "Root/Child/Grandchild"; throws std::runtime_error when no
// object stands there.
GameObject& ObjectAt(Engine& engine, const std::string& path);

}  // namespace ts::testing
