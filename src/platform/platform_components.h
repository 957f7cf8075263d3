// The engine's own component types that scene files name. Camera is registered
// by the Engine itself; RegisterPlatformComponents adds the rest.
#pragma once

#include "platform/component_registry.h"

namespace ts {

void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace ts
