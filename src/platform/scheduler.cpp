/*
 * Keeps the routines and delayed calls of components and runs them when their frame and time come.
 * Start takes over a coroutine frame and runs its first step; a wait then files the routine's id
 * in a list, from which the per-frame methods pass due ids to Resume. The lists hold ids, not
 * handles, so a routine stopped while waiting is simply not found later.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {

Scheduler::~Scheduler() {
  for (auto& [id, state] : routines_) state.handle.destroy();
}

// From Release on, the scheduler has to destroy the frame itself. The id returned may already be
// finished, if the body ran to its end in the first step.
RoutineId Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) throw std::invalid_argument("an empty routine cannot be started");
  Routine::Handle handle = routine.Release();
  if (!owner.alive()) {
    handle.destroy();  // a destroyed component runs nothing more
    return 0;
  }
  const RoutineId id = nextId_++;
  // Set before Resume, because the first co_await reads both from the promise.
  handle.promise().engine = &engine_;
  handle.promise().id = id;
  routines_.emplace(id, RoutineState{handle, owner.id()});
  Resume(id);
  return id;
}

void Scheduler::Resume(RoutineId routine) {
  auto it = routines_.find(routine);
  if (it == routines_.end()) return;  // stopped or finished since it began to wait
  RoutineState& state = it->second;  // element references survive rehashing
  if (state.running) return;
  if (EngineAccess::Objects(engine_).Get(state.owner) == nullptr) {
    Finish(routine);
    return;
  }
  state.running = true;
  // A Stop during the step only sets stopRequested, so state is still valid when resume returns.
  state.handle.resume();
  state.running = false;
  if (auto error = state.handle.promise().error) {
    // Looked up again because the step may have destroyed its owner; the pointer is then null.
    auto* owner = static_cast<Component*>(EngineAccess::Objects(engine_).Get(state.owner));
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      engine_.ReportError(owner, "routine", e.what());
    } catch (...) {
      engine_.ReportError(owner, "routine", "unknown exception");
    }
    Finish(routine);
  } else if (state.handle.done() || state.stopRequested) {
    Finish(routine);
  }
}

void Scheduler::Finish(RoutineId routine) {
  // Taken out of the map first, so that a local's destructor calling Stop with this id finds
  // nothing to destroy twice.
  auto node = routines_.extract(routine);
  if (!node.empty()) node.mapped().handle.destroy();
}

void Scheduler::Stop(RoutineId routine) {
  auto it = routines_.find(routine);
  if (it == routines_.end()) return;
  if (it->second.running) {
    it->second.stopRequested = true;  // a routine that stops itself ends when it next waits
  } else {
    Finish(routine);
  }
}

void Scheduler::StopAll(const Component& owner) {
  // Ids are gathered first, because Stop may erase from the map being walked.
  std::vector<RoutineId> owned;
  for (const auto& [id, state] : routines_) {
    if (state.owner == owner.id()) owned.push_back(id);
  }
  for (RoutineId id : owned) Stop(id);
}

double Scheduler::Now(Clock clock) const {
  return clock == Clock::kGame ? engine_.time().time() : engine_.time().realtimeSinceStartup();
}

void Scheduler::Call(Component& owner, Clock clock, float seconds, std::function<void()> call,
                     std::string label) {
  calls_.push_back(DelayedCall{owner.id(), clock, Now(clock) + std::max(seconds, 0.0f),
                               engine_.time().frameCount() + 1, std::move(call), std::move(label)});
}

void Scheduler::CancelCalls(const Component& owner) {
  std::erase_if(calls_, [&](const DelayedCall& call) { return call.owner == owner.id(); });
}

void Scheduler::WaitNextFrame(RoutineId routine) {
  nextFrame_.push_back(FrameWait{routine, engine_.time().frameCount() + 1});
}

void Scheduler::WaitEndOfFrame(RoutineId routine) { endOfFrame_.push_back(routine); }

void Scheduler::WaitSeconds(RoutineId routine, Clock clock, float seconds) {
  auto& waits = clock == Clock::kGame ? gameTimeWaits_ : realTimeWaits_;
  // A wait of 0.5 s begun at time 2.0 in frame 120 is due at 2.5 and not before frame 121; both
  // conditions must hold.
  waits.push_back(TimedWait{routine, Now(clock) + seconds, engine_.time().frameCount() + 1});
}

void Scheduler::ResumeTimed(std::vector<TimedWait>& waits, Clock clock) {
  // Resumed routines may wait again and add to waits, so the loop walks a list of its own and new
  // waits land in the emptied one.
  std::vector<TimedWait> batch = std::move(waits);
  waits.clear();
  const std::uint64_t frame = engine_.time().frameCount();
  for (const TimedWait& wait : batch) {
    if (frame >= wait.notBeforeFrame && Now(clock) >= wait.due) {
      Resume(wait.routine);
    } else if (routines_.contains(wait.routine)) {
      waits.push_back(wait);
    }
  }
}

void Scheduler::ResumeFrameRoutines() {
  std::vector<FrameWait> batch = std::move(nextFrame_);
  nextFrame_.clear();
  const std::uint64_t frame = engine_.time().frameCount();
  for (const FrameWait& wait : batch) {
    if (frame >= wait.notBeforeFrame) {
      Resume(wait.routine);
    } else {
      nextFrame_.push_back(wait);  // made earlier in this same frame
    }
  }
  ResumeTimed(gameTimeWaits_, Clock::kGame);
  ResumeTimed(realTimeWaits_, Clock::kReal);
}

void Scheduler::RunDelayedCalls() {
  std::vector<DelayedCall> batch = std::move(calls_);
  calls_.clear();
  const std::uint64_t frame = engine_.time().frameCount();
  for (DelayedCall& call : batch) {
    // Looked up for each entry, because an earlier call of this batch may have destroyed the
    // component.
    auto* owner = static_cast<Component*>(EngineAccess::Objects(engine_).Get(call.owner));
    if (owner == nullptr) continue;  // its component is gone
    if (frame >= call.notBeforeFrame && Now(call.clock) >= call.due) {
      engine_.Guarded(*owner, call.label, call.call);
    } else {
      calls_.push_back(std::move(call));
    }
  }
}

void Scheduler::ResumeEndOfFrameRoutines() {
  // These waits carry no frame number. Taking the batch out first makes a routine that waits for
  // the end of frame again resume on the next pass, not in this loop.
  std::vector<RoutineId> batch = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (RoutineId routine : batch) Resume(routine);
}

}  // namespace ts
