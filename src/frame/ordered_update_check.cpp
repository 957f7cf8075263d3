/*
 * Audits the dispatcher's state between passes and writes each broken rule to the report, changing
 * nothing in the state itself. It first looks at what a finished pass must leave behind, then
 * indexes the free list by group address, and last walks the six chains against that index. The
 * free list has to come first, because the chain walk looks its groups up there to find one that
 * is both free and in use.
 */
#include <string>
#include <unordered_map>

#include "frame/ordered_update.h"
#include "frame/ordered_update_state.h"
#include "platform/validation_report.h"

namespace ts {
namespace {

constexpr std::string_view kDispatcher = "dispatcher";

// `kind` is the numeric value of a StepKind, so the names must stay in that enum's order; `sign`
// is the second index of `State::chains`.
std::string ChainName(int kind, int sign) {
  static constexpr std::array<const char*, 3> kKinds{"frame", "fixed step", "late frame"};
  return std::string(kKinds[static_cast<std::size_t>(kind)]) +
         (sign == 0 ? " chain of negative orders" : " chain of orders 0 and above");
}

// Returns a reference, so testing whether a hook is set copies no std::function.
const std::function<void()>& HostHook(const OrderedUpdateHost& host, int kind) {
  if (kind == static_cast<int>(OrderedUpdate::StepKind::kFrame)) return host.OnUpdate;
  if (kind == static_cast<int>(OrderedUpdate::StepKind::kFixed)) return host.OnFixedUpdate;
  return host.OnLateUpdate;
}

}  // namespace

void OrderedUpdate::CheckInvariants(const State& state, const ObjectTable& objects,
                                    ValidationReport& report) {
  if (state.runDepth != 0) {
    report.Fail(kDispatcher,
                "a pass is still running (depth " + std::to_string(state.runDepth) + ")");
  }
  if (!state.dropped.empty()) {
    report.Fail(kDispatcher,
                std::to_string(state.dropped.size()) + " groups dropped during a pass outlived it");
  }

  // The free list: entries below the count hold a group each, the rest none.
  std::unordered_map<const OrderGroup*, std::size_t> freeAt;
  // This is a count, not an index, so the capacity itself (8, a full list) is valid.
  if (state.freeCount < 0 || state.freeCount > kFreeListCapacity) {
    report.Fail(kDispatcher, "the free count " + std::to_string(state.freeCount) +
                                 " is outside 0.." + std::to_string(kFreeListCapacity));
  }
  // Walks the whole array instead of stopping at the count, so a count out of range cannot lead to
  // a read outside it.
  for (std::size_t k = 0; k < state.freeList.size(); ++k) {
    const OrderGroup* group = state.freeList[k].get();
    const std::string entry = "free list entry " + std::to_string(k);
    // Compared as signed numbers: a count of -1 then covers no entry, where an unsigned comparison
    // would make it cover them all.
    const bool counted = static_cast<std::int32_t>(k) < state.freeCount;
    if (counted && group == nullptr) {
      report.Fail(kDispatcher,
                  entry + " is empty, but the free count is " + std::to_string(state.freeCount));
    } else if (!counted && group != nullptr) {
      report.Fail(kDispatcher, entry + " holds a group beyond the free count " +
                                   std::to_string(state.freeCount));
    }
    if (group == nullptr) continue;
    // `emplace` keeps the first entry when the group is already known, so `at->second` is the
    // earlier index.
    if (auto [at, fresh] = freeAt.emplace(group, k); !fresh) {
      report.Fail(kDispatcher, entry + " repeats entry " + std::to_string(at->second));
    }
    if (group->next != nullptr) report.Fail(kDispatcher, entry + " still links to another group");
  }

  // The chains: finite, ascending, one sign each, sharing no group.
  struct Place {
    std::string chain;
    std::size_t position;
  };
  // Shared by all six chains, so it finds a group reached from two chains as well as a loop within
  // one.
  std::unordered_map<const OrderGroup*, Place> inChain;
  for (int kind = 0; kind < 3; ++kind) {
    for (int sign = 0; sign < 2; ++sign) {
      const std::string chain = ChainName(kind, sign);
      const OrderGroup* head = state.chains[kind][sign].get();
      const OrderGroup* previous = nullptr;
      std::size_t position = 0;
      for (const OrderGroup* group = head; group != nullptr;
           group = group->next.get(), ++position) {
        const std::string entry = chain + ": group " + std::to_string(position) + " (order " +
                                  std::to_string(group->order) + ")";
        // In a chain A, B, A the second visit to A is at position 2 and is reported as group 0
        // again.
        if (auto [at, fresh] = inChain.emplace(group, Place{chain, position}); !fresh) {
          const Place& first = at->second;
          report.Fail(kDispatcher, first.chain == chain
                                       ? entry + " is group " + std::to_string(first.position) +
                                             " again: the chain loops"
                                       : entry + " is also the " + first.chain + "'s group " +
                                             std::to_string(first.position));
          // Without this a looping chain would never end; the groups from here on were already
          // walked at their first visit.
          break;
        }
        if (auto free = freeAt.find(group); free != freeAt.end()) {
          report.Fail(kDispatcher,
                      entry + " is also free list entry " + std::to_string(free->second));
        }
        if ((group->order < 0) != (sign == 0))
          report.Fail(kDispatcher, entry + " has the other sign");
        // Equal neighbours fail too, since one group holds all callbacks of its order: 3 followed
        // by 3 is reported.
        if (previous != nullptr && previous->order >= group->order) {
          report.Fail(kDispatcher, entry + " follows order " + std::to_string(previous->order));
        }
        for (std::size_t i = 0; i < group->callbacks.size(); ++i) {
          // The id is looked up in the object table and only addresses are compared; nothing is
          // read through `target_`, which may no longer point to a live component.
          const UpdateCallback& callback = group->callbacks[i];
          // An unset callback is allowed: it leaves its group on the next pass.
          if (callback.isSet() && objects.Get(callback.id_) != callback.target_) {
            report.Fail(kDispatcher, entry + " callback " + std::to_string(i) +
                                         " names a component that has gone");
          }
        }
        previous = group;
      }
      const OrderedUpdateHost* host =
          sign == 0 ? static_cast<const OrderedUpdateHost*>(state.preHost.get())
                    : static_cast<const OrderedUpdateHost*>(state.postHost.get());
      // Checked in one direction only: a hook left set on an empty chain is not reported.
      if (head != nullptr && host != nullptr && !HostHook(*host, kind)) {
        report.Fail(kDispatcher,
                    chain + " has groups, but its host's hook is unset: they never run");
      }
    }
  }
}

}  // namespace ts
