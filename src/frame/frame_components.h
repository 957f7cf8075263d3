// Registers the frame-scheduling component types with a scene-file registry.
#pragma once

#include "platform/component_registry.h"

namespace ts {

void RegisterFrameComponents(ComponentRegistry& registry);

}  // namespace ts
