// The engine's own scene components that level files use: Lighting,
// MeshRenderer, Outline, ParticleEffect and TimelinePlayer.
#pragma once

#include "platform/component_registry.h"

namespace ts {

void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace ts
