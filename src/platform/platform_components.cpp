#include "platform/platform_components.h"

#include "platform/collider.h"

namespace ts {

void RegisterPlatformComponents(ComponentRegistry& registry) {
  // Engine types that scene files name join this list as they are written
  // (UI controls, outline highlights, ...). Camera is not here: the Engine
  // registers it when it is made.
  registry.Register<BoxCollider>();
  registry.Register<SphereCollider>();
}

}  // namespace ts
