/*
 * Registers the comfort component types with the registry it is given, so it has to run before a
 * scene that names them is loaded.
 */
#include "comfort/comfort_components.h"

#include "comfort/comfort_panel.h"
#include "comfort/find_vibration.h"
#include "comfort/found_marks.h"
#include "comfort/larger_text.h"
#include "profile/comfort.h"

namespace ts {

void RegisterComfortComponents(ComponentRegistry& registry) {
  registry.Register<Comfort>();
  registry.Register<ComfortPanel>();
  registry.Register<FindVibration>();
  registry.Register<FoundMarks>();
  registry.Register<LargerText>();
}

}  // namespace ts
