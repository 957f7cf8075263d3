/*
 * Puts both ordered-update hosts and the background observer in the registry, which needs each
 * type registered by name.
 */
#include "frame/frame_components.h"

#include "frame/application_background_observer.h"
#include "frame/ordered_update.h"

namespace ts {

void RegisterFrameComponents(ComponentRegistry& registry) {
  registry.Register<OrderedUpdatePreCallback>();
  registry.Register<OrderedUpdatePostCallback>();
  registry.Register<ApplicationBackgroundObserver>();
}

}  // namespace ts
