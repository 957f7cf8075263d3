// HookList: the components whose per-frame hook (Update, LateUpdate or
// FixedUpdate) the engine calls, grouped by execution order.
//
// A pass calls, in ascending order, every component that has started and is
// active and enabled. Components added during a pass join after it; destroyed
// components are removed by the end-of-frame sweep, before their memory goes.
#pragma once

#include <vector>

#include "platform/component.h"

namespace ts {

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
