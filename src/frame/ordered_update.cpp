/*
 * Calls registered callbacks at each frame, fixed or late step, lower order numbers first. Each
 * step kind has two chains, one for negative orders run by the pre host and one for the rest run
 * by the post host; a chain links groups sorted by order, and a group holds the callbacks of one
 * order. Registering and unregistering edit the chains and set or clear the host's function, which
 * calls RunChain. Emptied groups are recycled through a small free list, and callbacks of released
 * components are unset first and removed by a later pass.
 */
#include "frame/ordered_update.h"

#include <algorithm>

#include "frame/ordered_update_state.h"
#include "platform/engine.h"
#ifdef TIMESEEK_VALIDATE
#include "platform/invariant_checks.h"
#endif

namespace ts {

// The first call builds the hosts and the release listener, later ones find them. The listener
// keeps a pointer to the state, so the state must stay where it is in the engine's context.
OrderedUpdate::State& OrderedUpdate::GetState() {
  Engine& engine = Engine::Current();
  State& state = engine.Context<State>();
  if (!state.built) {
    state.built = true;
    GameObject& host = engine.CreateGameObject("OrderedUpdate");
    state.preHost = &host.AddComponent<OrderedUpdatePreCallback>();
    state.postHost = &host.AddComponent<OrderedUpdatePostCallback>();
    engine.DontDestroyOnLoad(host);
    state.freeList.fill(nullptr);
    state.freeCount = 0;
    State* owner = &state;
    engine.AddReleaseListener(
        [owner](const std::vector<Component*>& released) { ForgetReleased(*owner, released); });
#ifdef TIMESEEK_VALIDATE
    engine.Context<InvariantChecks>().Add(
        [owner](ValidationReport& report, const ObjectTable& objects) {
          CheckInvariants(*owner, objects, report);
        });
#endif
  }
  return state;
}

// Null once the host is gone: when the engine shuts down, clients that
// unregister in their OnDisable or OnDestroy meet a host object that is
// being destroyed with them.
std::function<void()>* OrderedUpdate::HostField(State& state, StepKind kind, bool negative) {
  OrderedUpdateHost* host = negative ? static_cast<OrderedUpdateHost*>(state.preHost.get())
                                     : static_cast<OrderedUpdateHost*>(state.postHost.get());
  if (host == nullptr) return nullptr;
  switch (kind) {
    case StepKind::kFrame:
      return &host->OnUpdate;
    case StepKind::kFixed:
      return &host->OnFixedUpdate;
    // Late leaves the switch for the return below, so every path gives a result.
    case StepKind::kLate:
      break;
  }
  return &host->OnLateUpdate;
}

// The sign picks chain and host: order -5 goes to chain 0 and the pre host, 0 and 7 go to chain 1
// and the post host.
void OrderedUpdate::Register(StepKind kind, UpdateCallback callback, std::int32_t order) {
  State& state = GetState();
  const bool negative = order < 0;
  std::shared_ptr<OrderGroup>& head = state.chains[static_cast<int>(kind)][negative ? 0 : 1];
  if (head) {
    head = InsertCallback(state, std::move(callback), order, head);
  } else {
    head = TakeGroup(state, std::move(callback), order, nullptr);
    State* owner = &state;
    // The host's function is set only when a chain gets its first group. It looks the head up at
    // each call, because a lower order added later becomes the new head.
    if (std::function<void()>* field = HostField(state, kind, negative)) {
      *field = [owner, kind, negative] {
        RunChain(*owner, owner->chains[static_cast<int>(kind)][negative ? 0 : 1].get());
      };
    }
  }
}

void OrderedUpdate::Unregister(StepKind kind, UpdateCallback callback, std::int32_t order) {
  State& state = GetState();
  const bool negative = order < 0;
  std::shared_ptr<OrderGroup>& head = state.chains[static_cast<int>(kind)][negative ? 0 : 1];
  head = RemoveCallback(state, callback, order, head);
  if (head) return;
  // An empty chain takes its function off the host, so the host has nothing to call until the next
  // Register.
  if (std::function<void()>* field = HostField(state, kind, negative)) *field = nullptr;
}

void OrderedUpdate::Register(UpdateCallback callback, std::int32_t order) {
  Register(StepKind::kFrame, std::move(callback), order);
}
void OrderedUpdate::Unregister(UpdateCallback callback, std::int32_t order) {
  Unregister(StepKind::kFrame, std::move(callback), order);
}
void OrderedUpdate::RegisterFixed(UpdateCallback callback, std::int32_t order) {
  Register(StepKind::kFixed, std::move(callback), order);
}
void OrderedUpdate::UnregisterFixed(UpdateCallback callback, std::int32_t order) {
  Unregister(StepKind::kFixed, std::move(callback), order);
}
void OrderedUpdate::RegisterLate(UpdateCallback callback, std::int32_t order) {
  Register(StepKind::kLate, std::move(callback), order);
}
void OrderedUpdate::UnregisterLate(UpdateCallback callback, std::int32_t order) {
  Unregister(StepKind::kLate, std::move(callback), order);
}

void OrderedUpdate::SubscriptionPoint::Subscribe(UpdateCallback callback) const {
  OrderedUpdate::Register(kind, std::move(callback), order);
}
void OrderedUpdate::SubscriptionPoint::Unsubscribe(UpdateCallback callback) const {
  OrderedUpdate::Unregister(kind, std::move(callback), order);
}

// Reuses the group returned last, or makes one when the free list is empty. All three fields are
// written, since a reused group still carries its old order.
std::shared_ptr<OrderGroup> OrderedUpdate::TakeGroup(State& state, UpdateCallback callback,
                                                     std::int32_t order,
                                                     std::shared_ptr<OrderGroup> next) {
  std::shared_ptr<OrderGroup> group;
  if (state.freeCount >= 1) {
    --state.freeCount;
    group = std::move(state.freeList[static_cast<std::size_t>(state.freeCount)]);
  } else {
    group = std::make_shared<OrderGroup>();
  }
  group->order = order;
  group->callbacks = std::vector<UpdateCallback>{std::move(callback)};
  group->next = std::move(next);
  return group;
}

// Needs a head; Register handles the empty chain itself. Returns the chain's head, which is a new
// group when the order is below all others. With groups 0, 5 and 10, order 7 stops at 5 and gets a
// group between 5 and 10, while order 5 joins the group there.
std::shared_ptr<OrderGroup> OrderedUpdate::InsertCallback(State& state, UpdateCallback callback,
                                                          std::int32_t order,
                                                          std::shared_ptr<OrderGroup> head) {
  if (order == head->order) {
    head->callbacks.push_back(std::move(callback));
    return head;
  }
  if (order < head->order) return TakeGroup(state, std::move(callback), order, head);
  OrderGroup* prev = head.get();
  while (prev->next && prev->next->order <= order) prev = prev->next.get();
  if (prev->order == order) {
    prev->callbacks.push_back(std::move(callback));
  } else {
    prev->next = TakeGroup(state, std::move(callback), order, prev->next);
  }
  return head;
}

namespace {

// Takes out one entry, the earliest equal one, so a callback registered twice must be unregistered
// twice.
bool RemoveFirst(std::vector<UpdateCallback>& callbacks, const UpdateCallback& callback) {
  auto it = std::find(callbacks.begin(), callbacks.end(), callback);
  if (it == callbacks.end()) return false;
  callbacks.erase(it);
  return true;
}

}  // namespace

// Returns the chain's head after the removal, null when its last group went. A callback that is
// not found changes nothing.
std::shared_ptr<OrderGroup> OrderedUpdate::RemoveCallback(State& state,
                                                          const UpdateCallback& callback,
                                                          std::int32_t order,
                                                          std::shared_ptr<OrderGroup> head) {
  if (!head) return nullptr;
  // The groups ascend, so a head above the order means that no group has it.
  if (head->order > order) return head;
  if (head->order == order) {
    if (RemoveFirst(head->callbacks, callback) && head->callbacks.empty()) {
      // Read before ReturnGroup, which clears the group's next.
      std::shared_ptr<OrderGroup> successor = head->next;
      ReturnGroup(state, std::move(head));
      return successor;
    }
    return head;
  }
  OrderGroup* prev = head.get();
  std::shared_ptr<OrderGroup> node = head->next;
  while (node && node->order < order) {
    prev = node.get();
    node = node->next;
  }
  if (!node || node->order != order) return head;
  if (RemoveFirst(node->callbacks, callback) && node->callbacks.empty()) {
    // Unlinked before it is returned, for the same reason: with groups 0, 5 and 10, emptying 5
    // makes 0 point to 10.
    prev->next = node->next;
    ReturnGroup(state, std::move(node));
  }
  return head;
}

void OrderedUpdate::ReturnGroup(State& state, std::shared_ptr<OrderGroup> group) {
  if (state.freeCount > kFreeListCapacity - 1) {
    // A running pass holds plain pointers, so a group that does not fit the free list is kept
    // alive here until the outermost pass ends. With no pass running it is freed on return.
    if (state.runDepth > 0) state.dropped.push_back(std::move(group));
    return;  // dropped: 8 groups are kept already
  }
  // A kept group must not hold its old successors alive.
  group->next = nullptr;
  state.freeList[static_cast<std::size_t>(state.freeCount)] = std::move(group);
  ++state.freeCount;
}

// `head` is borrowed, not shared: every group a pass can still reach stays
// owned by a chain, the free list or `dropped` until the pass ends, so a pass
// costs no reference-count traffic.
void OrderedUpdate::RunChain(State& state, OrderGroup* head) {
  // Counts nested passes, so that an inner one does not free groups an outer one may still be on.
  ++state.runDepth;
  for (OrderGroup* group = head; group != nullptr; group = group->next.get()) {
    // Latest registration first. A callback may change this list while it
    // runs; every read is checked against the list's current length.
    for (auto i = static_cast<std::ptrdiff_t>(group->callbacks.size()) - 1; i >= 0; --i) {
      // With 3 callbacks, if the one at index 2 removes two others, the size is 1: index 1 is
      // skipped and index 0 still runs.
      if (i >= static_cast<std::ptrdiff_t>(group->callbacks.size())) continue;
      const UpdateCallback& entry = group->callbacks[static_cast<std::size_t>(i)];
      const bool set = entry.isSet();
      if (set) {
        // Read before the call: the callback may change the list, after which entry may no longer
        // refer to anything.
        Component* target = entry.target_;
        try {
          entry();
        } catch (const std::exception& error) {
          Engine::Current().ReportError(target, "ordered update", error.what());
        } catch (...) {
          Engine::Current().ReportError(target, "ordered update", "unknown exception");
        }
      }
      // An unset callback, or one whose component is gone, leaves the list.
      if (!set && i < static_cast<std::ptrdiff_t>(group->callbacks.size())) {
        group->callbacks.erase(group->callbacks.begin() + i);
      }
    }
  }
  if (--state.runDepth == 0) state.dropped.clear();
}

void OrderedUpdate::ForgetReleased(State& state, const std::vector<Component*>& released) {
  // A sorted copy lets each callback be looked up by binary search instead of a walk through all
  // released components.
  std::vector<const Component*> gone(released.begin(), released.end());
  std::sort(gone.begin(), gone.end());
  for (auto& kind : state.chains) {
    for (const std::shared_ptr<OrderGroup>& head : kind) {
      for (OrderGroup* group = head.get(); group != nullptr; group = group->next.get()) {
        for (UpdateCallback& callback : group->callbacks) {
          if (callback.target_ != nullptr &&
              std::binary_search(gone.begin(), gone.end(), callback.target_)) {
            // Unset and not erased, so the indices of a pass that is running stay valid.
            callback.target_ = nullptr;  // unset: leaves its group on the next pass
          }
        }
      }
    }
  }
}

// Null for an empty chain. The pointer is borrowed: a later Register or Unregister may put another
// group at the head.
const OrderGroup* OrderedUpdate::Head(StepKind kind, bool negative) {
  return GetState().chains[static_cast<int>(kind)][negative ? 0 : 1].get();
}

std::int32_t OrderedUpdate::freeCount() { return GetState().freeCount; }

// Needs the host to exist, as does postHost; HostField is the one that copes with a host already
// gone.
OrderedUpdatePreCallback& OrderedUpdate::preHost() { return *GetState().preHost; }

OrderedUpdatePostCallback& OrderedUpdate::postHost() { return *GetState().postHost; }

}  // namespace ts
