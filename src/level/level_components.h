// Registers the level-play component types with a scene-file registry.
#pragma once

#include "platform/component_registry.h"

namespace ts {

void RegisterLevelComponents(ComponentRegistry& registry);

}  // namespace ts
