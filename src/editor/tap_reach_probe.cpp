/*
 * Keeps one measure in the engine's context; Of hands out a pointer to it, or null when the stored
 * function is empty.
 */
#include "editor/tap_reach_probe.h"

#include "platform/engine.h"

namespace ts {

void TapReachProbe::Install(Engine& engine, TapReachMeasure measure) {
  engine.Context<TapReachProbe>().measure = std::move(measure);
}

const TapReachMeasure* TapReachProbe::Of(Engine& engine) {
  const TapReachProbe* probe = engine.FindContext<TapReachProbe>();
  return probe != nullptr && probe->measure ? &probe->measure : nullptr;
}

}  // namespace ts
