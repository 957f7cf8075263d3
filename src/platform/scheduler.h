// Scheduler: the routines and delayed calls of the engine's main loop.
//
// Routines wait for the next frame, the end of the frame, or seconds of game or
// real time. No wait but the end-of-frame one completes in the frame it was
// made in, whichever phase made it. Everything is keyed by the owning component's id, so a routine
// or call whose component is destroyed simply never runs again.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object_table.h"
#include "platform/routine.h"

namespace ts {

class Component;
class Engine;

enum class Clock { kGame, kReal };

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId routine);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId routine) const { return routines_.contains(routine); }
  std::size_t routineCount() const { return routines_.size(); }

  void Call(Component& owner, Clock clock, float seconds, std::function<void()> call,
            std::string label);
  void CancelCalls(const Component& owner);

 private:
  friend class EngineAccess;

  // Called by the awaitables of routine.h.
  void WaitNextFrame(RoutineId routine);
  void WaitEndOfFrame(RoutineId routine);
  void WaitSeconds(RoutineId routine, Clock clock, float seconds);

  // Frame phases (see Engine::Frame).
  void ResumeFrameRoutines();
  void RunDelayedCalls();
  void ResumeEndOfFrameRoutines();

  struct RoutineState {
    Routine::Handle handle;
    ObjectId owner;
    bool running = false;
    bool stopRequested = false;
  };
  struct FrameWait {
    RoutineId routine;
    std::uint64_t notBeforeFrame;
  };
  struct TimedWait {
    RoutineId routine;
    double due;
    std::uint64_t notBeforeFrame;
  };
  struct DelayedCall {
    ObjectId owner;
    Clock clock;
    double due;
    std::uint64_t notBeforeFrame;
    std::function<void()> call;
    std::string label;
  };

  void Resume(RoutineId routine);
  void Finish(RoutineId routine);
  double Now(Clock clock) const;
  void ResumeTimed(std::vector<TimedWait>& waits, Clock clock);

  Engine& engine_;
  RoutineId nextId_ = 1;
  std::unordered_map<RoutineId, RoutineState> routines_;
  std::vector<FrameWait> nextFrame_;
  std::vector<RoutineId> endOfFrame_;
  std::vector<TimedWait> gameTimeWaits_;
  std::vector<TimedWait> realTimeWaits_;
  std::vector<DelayedCall> calls_;
};

}  // namespace ts
