/*
 * Reaches the engine's Random through its context, giving callers one shared generator.
 */
#include "platform/random.h"

#include "platform/engine.h"

namespace ts {

Random& Random::Of(Engine& engine) { return engine.Context<Random>(); }

}  // namespace ts
