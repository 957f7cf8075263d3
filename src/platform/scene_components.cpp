/*
 * Enters the engine's own scene components in a registry, so that ReadTemplate can find them by
 * the type names in level files.
 */
#include "platform/scene_components.h"

#include "platform/lighting.h"
#include "platform/mesh_renderer.h"
#include "platform/outline.h"
#include "platform/particle_effect.h"
#include "platform/timeline_player.h"

namespace ts {

void RegisterSceneComponents(ComponentRegistry& registry) {
  registry.Register<Lighting>();
  registry.Register<MeshRenderer>();
  registry.Register<Outline>();
  registry.Register<ParticleEffect>();
  registry.Register<TimelinePlayer>();
}

}  // namespace ts
