// The components of the comfort and access choices, by name for scene files.
#pragma once

#include "platform/component_registry.h"

namespace ts {

void RegisterComfortComponents(ComponentRegistry& registry);

}  // namespace ts
