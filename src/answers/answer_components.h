// The components of the interface's answers to play, by name for scene files.
#pragma once

#include "platform/component_registry.h"

namespace ts {

void RegisterAnswerComponents(ComponentRegistry& registry);

}  // namespace ts
