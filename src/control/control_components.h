// Registers the player-control component types with a scene-file registry.
#pragma once

#include "platform/component_registry.h"

namespace ts {

void RegisterControlComponents(ComponentRegistry& registry);

}  // namespace ts
