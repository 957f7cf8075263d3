// HookList: the components whose per-frame hook (Update, LateUpdate or
// FixedUpdate) the engine calls, grouped by execution order.
//
// A pass calls, in ascending order, every component that has started and is
// active and enabled. Components added during a pass join after it; destroyed
// components are removed by the end-of-frame sweep, before their memory goes.
#pragma once

#include <vector>

#include "platform/component.h"

#ifdef TIMESEEK_VALIDATE
#include <cstdint>
#include <string_view>
#endif

namespace ts {

#ifdef TIMESEEK_VALIDATE
enum Hook : std::uint32_t;
class ValidationReport;
#endif

class HookList {
 public:
  void Add(Component& component, int order);
  // Drops every component whose destruction was asked for.
  void RemoveDestroyed();

  template <class Call>
  void Run(Call&& call) {
    running_ = true;
    for (Bucket& bucket : buckets_) {
      const std::size_t count = bucket.items.size();
      for (std::size_t i = 0; i < count; ++i) {
        Component* component = bucket.items[i];
        if (IsRunnable(*component)) call(*component);
      }
    }
    running_ = false;
    if (!pending_.empty()) AddPending();
  }

  std::size_t size() const;

#ifdef TIMESEEK_VALIDATE
  // Between passes and after the end-of-frame sweep: no pass running, nothing
  // waiting to join, orders ascending, and each entry a live scene component
  // that `held` contains, whose type has `hook` at its bucket's order, listed
  // once; `expected` is how many scene components have the hook. Disabled and
  // not yet started components are listed too: a pass skips them. `held` is sorted.
  void CheckInvariants(ValidationReport& report, std::string_view name, Hook hook,
                       const std::vector<const Component*>& held, std::size_t expected) const;
#endif

 private:
  struct Bucket {
    int order;
    std::vector<Component*> items;
  };
  struct Pending {
    Component* component;
    int order;
  };
  static bool IsRunnable(const Component& component);
  void Insert(Component& component, int order);
  void AddPending();

  std::vector<Bucket> buckets_;
  std::vector<Pending> pending_;
  bool running_ = false;
};

}  // namespace ts
