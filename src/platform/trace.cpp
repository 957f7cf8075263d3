/*
 * Gets the Trace belonging to an engine from that engine's context.
 */
#include "platform/trace.h"

#include "platform/engine.h"

namespace ts {

Trace& Trace::Of(Engine& engine) { return engine.Context<Trace>(); }

}  // namespace ts
