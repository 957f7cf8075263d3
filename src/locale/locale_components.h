// Registers the interface-language component types with a scene-file registry.
#pragma once

#include "platform/component_registry.h"

namespace ts {

void RegisterLocaleComponents(ComponentRegistry& registry);

}  // namespace ts
