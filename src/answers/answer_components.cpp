/*
 * Registers each component type of the answers with the registry passed in; a new type needs its
 * own line here besides its include.
 */
#include "answers/answer_components.h"

#include "answers/answer_sounds.h"
#include "answers/find_flight.h"
#include "answers/missed_tap_ring.h"
#include "answers/progress_row.h"
#include "answers/target_pop.h"

namespace ts {

void RegisterAnswerComponents(ComponentRegistry& registry) {
  registry.Register<AnswerSounds>();
  registry.Register<MissedTapRing>();
  registry.Register<FindFlight>();
  registry.Register<ProgressRow>();
  registry.Register<TargetPop>();
}

}  // namespace ts
