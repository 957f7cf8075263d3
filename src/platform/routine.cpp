/*
 * Puts a routine into the scheduler's list for the kind of wait it awaits. Each await_suspend
 * finds the scheduler and the routine's id through the promise, which Scheduler::Start fills in
 * before the first step.
 */
#include "platform/routine.h"

#include <stdexcept>

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {
namespace {

Scheduler& SchedulerOf(Routine::Handle handle) {
  Engine* engine = handle.promise().engine;
  if (engine == nullptr) {
    throw std::logic_error("a routine can only wait once a component has started it");
  }
  return engine->scheduler();
}

// Written so that NaN gives 0 as well, because NaN > 0 is false; -2 also gives 0.
float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

void WaitForNextFrame::await_suspend(Routine::Handle handle) const {
  EngineAccess::WaitNextFrame(SchedulerOf(handle), handle.promise().id);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const {
  EngineAccess::WaitEndOfFrame(SchedulerOf(handle), handle.promise().id);
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
  EngineAccess::WaitSeconds(SchedulerOf(handle), handle.promise().id, Clock::kGame,
                            NonNegative(seconds));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
  EngineAccess::WaitSeconds(SchedulerOf(handle), handle.promise().id, Clock::kReal,
                            NonNegative(seconds));
}

}  // namespace ts
