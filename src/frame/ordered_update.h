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

#include "platform/callback.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"

namespace ts {

using UpdateCallback = Callback<>;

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
  static void RunChain(State& state, OrderGroup* head);
  static std::function<void()>* HostField(State& state, StepKind kind, bool negative);
};

}  // namespace ts
