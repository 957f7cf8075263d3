// OrderedUpdate: calls registered callbacks once per frame, late step or fixed
// step, lowest order first.
//
// Each step kind has two chains of order groups: orders below 0 run from the
// hooks of OrderedUpdatePreCallback, orders 0 and above from those of
// OrderedUpdatePostCallback. Both live on the object "OrderedUpdate", made on
// first use and kept across scene loads. Within a group the callback
// registered last runs first. The state is static to the game: one dispatcher
// per running Engine, built on its first use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object_table.h"
#include <type_traits>
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"

namespace ts {

#ifdef TIMESEEK_VALIDATE
class ValidationReport;
#endif

// UpdateCallback: one operation of one component, called once per step.
// Two callbacks are equal when they name the same component and operation,
// even when made separately. The dispatcher calls through a plain pointer
// (a pass is as cheap as a loop over functions) and stays safe because the
// engine tells it about every component before that component's memory goes:
// such a callback turns unset and leaves its group on the next pass.
class UpdateCallback {
 public:
  UpdateCallback() = default;

  template <class T>
    requires std::is_base_of_v<Component, T>
  static UpdateCallback Bind(T& target, void (T::*operation)()) {
    UpdateCallback callback;
    callback.target_ = &target;
    callback.id_ = target.id();
    callback.method_ = static_cast<void (Component::*)()>(operation);
    return callback;
  }

  // Bound to a component whose memory is still there.
  bool isSet() const { return target_ != nullptr; }
  // Bound, but its component is destroyed (or about to be).
  bool expired() const { return target_ != nullptr && !target_->alive(); }
  Component* target() const { return expired() ? nullptr : target_; }

  // Calls it unless its component is on its way out; reads nothing of this
  // callback after the call, so the call may remove the callback itself.
  void operator()() const {
    Component* target = target_;
    if (target == nullptr || !target->alive()) return;
    auto method = method_;
    (target->*method)();
  }

  bool operator==(const UpdateCallback& other) const {
    return id_ == other.id_ && method_ == other.method_ && (target_ == nullptr) == (other.target_ == nullptr);
  }

 private:
  friend class OrderedUpdate;
  Component* target_ = nullptr;
  ObjectId id_{};
  void (Component::*method_)() = nullptr;
};

// Shared shape of the two host components: each hook calls its action, if set.
class OrderedUpdateHost : public Component {
 public:
  std::function<void()> OnUpdate;
  std::function<void()> OnFixedUpdate;
  std::function<void()> OnLateUpdate;

  void Update() override {
    if (OnUpdate) OnUpdate();
  }
  void FixedUpdate() override {
    if (OnFixedUpdate) OnFixedUpdate();
  }
  void LateUpdate() override {
    if (OnLateUpdate) OnLateUpdate();
  }
};

// Runs the negative orders: before every ordinary component's hook.
class OrderedUpdatePreCallback final : public OrderedUpdateHost {
 public:
  static constexpr std::string_view kTypeName = "OrderedUpdatePreCallback";
  static constexpr int kExecutionOrder = -1000;
};

// Runs orders 0 and above: after every ordinary component's hook.
class OrderedUpdatePostCallback final : public OrderedUpdateHost {
 public:
  static constexpr std::string_view kTypeName = "OrderedUpdatePostCallback";
  static constexpr int kExecutionOrder = 1000;
};

struct OrderGroup {
  std::int32_t order = 0;
  std::vector<UpdateCallback> callbacks;
  std::shared_ptr<OrderGroup> next;
};

class OrderedUpdate {
 public:
  enum class StepKind { kFrame = 0, kFixed = 1, kLate = 2 };
  static constexpr std::int32_t kFreeListCapacity = 8;

  static void Register(UpdateCallback callback, std::int32_t order);
  static void Unregister(UpdateCallback callback, std::int32_t order);
  static void RegisterFixed(UpdateCallback callback, std::int32_t order);
  static void UnregisterFixed(UpdateCallback callback, std::int32_t order);
  static void RegisterLate(UpdateCallback callback, std::int32_t order);
  static void UnregisterLate(UpdateCallback callback, std::int32_t order);

  struct SubscriptionPoint {
    StepKind kind;
    std::int32_t order;
    void Subscribe(UpdateCallback callback) const;
    void Unsubscribe(UpdateCallback callback) const;
  };
  static constexpr SubscriptionPoint EarlyFrame{StepKind::kFrame, -2000};
  static constexpr SubscriptionPoint Frame{StepKind::kFrame, 0};
  static constexpr SubscriptionPoint FixedStep{StepKind::kFixed, 0};
  static constexpr SubscriptionPoint LateFrame{StepKind::kLate, 0};

  // For tests and tools: the chain of a step kind and sign, the free list
  // and the hosts (each builds the dispatcher if it does not exist yet).
  static const OrderGroup* Head(StepKind kind, bool negative);
  static std::int32_t freeCount();
  static OrderedUpdatePreCallback& preHost();
  static OrderedUpdatePostCallback& postHost();

 private:
  struct State;
  static State& GetState();
  static void Register(StepKind kind, UpdateCallback callback, std::int32_t order);
  static void Unregister(StepKind kind, UpdateCallback callback, std::int32_t order);
  static std::shared_ptr<OrderGroup> TakeGroup(State& state, UpdateCallback callback,
                                               std::int32_t order,
                                               std::shared_ptr<OrderGroup> next);
  static std::shared_ptr<OrderGroup> InsertCallback(State& state, UpdateCallback callback,
                                                    std::int32_t order,
                                                    std::shared_ptr<OrderGroup> head);
  static std::shared_ptr<OrderGroup> RemoveCallback(State& state, const UpdateCallback& callback,
                                                    std::int32_t order,
                                                    std::shared_ptr<OrderGroup> head);
  static void ReturnGroup(State& state, std::shared_ptr<OrderGroup> group);
  static void ForgetReleased(State& state, const std::vector<Component*>& released);
  static void RunChain(State& state, OrderGroup* head);
  static std::function<void()>* HostField(State& state, StepKind kind, bool negative);
#ifdef TIMESEEK_VALIDATE
  // Between passes: no pass running, each chain finite with ascending orders
  // of its own sign, the free list's count right and none of its groups in a
  // chain, every set callback naming its live component, and a host hook set
  // for every chain that has groups.
  static void CheckInvariants(const State& state, const ObjectTable& objects,
                              ValidationReport& report);
#endif
};

}  // namespace ts
