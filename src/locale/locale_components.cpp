/*
 * Makes both locale component types known to the registry passed in.
 */
#include "locale/locale_components.h"

#include "locale/localized_text.h"
#include "locale/localizer.h"

namespace ts {

void RegisterLocaleComponents(ComponentRegistry& registry) {
  registry.Register<Localizer>();
  registry.Register<LocalizedText>();
}

}  // namespace ts
