/*
 * Passes a component's requests on to its owner object, the engine and the engine's scheduler.
 * Stopping routines or cancelling calls on an unregistered component does nothing, while starting
 * a routine on one throws.
 */
#include "platform/component.h"

#include <stdexcept>

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  // Until the component is registered only the flag changes, and the engine is not involved.
  if (!registered()) {
    enabled_ = enabled;
    return;
  }
  EngineAccess::SetComponentEnabled(*this, enabled);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!registered()) throw std::logic_error("a component that is not on an object cannot run routines");
  return engine().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
  if (registered()) engine().scheduler().Stop(routine);
}

void Component::StopAllRoutines() {
  if (registered()) engine().scheduler().StopAll(*this);
}

void Component::Invoke(std::string_view operation, float seconds) {
  // Looking the name up now makes an unknown operation throw at the call, not after the delay.
  const OperationInfo* info = type().FindOperation(operation);
  if (info == nullptr) {
    throw std::invalid_argument(type().name + " has no operation '" + std::string(operation) + "'");
  }
  // The component may be destroyed before the delay ends; the Ref then yields null and the call is
  // skipped.
  Ref<Component> self(this);
  engine().scheduler().Call(
      *this, Clock::kGame, seconds,
      [self, info] {
        if (Component* target = self.get()) info->call(*target, OperationArgument{});
      },
      std::string(operation));
}

void Component::CancelInvoke() {
  if (registered()) engine().scheduler().CancelCalls(*this);
}

}  // namespace ts
