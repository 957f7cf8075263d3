/*
 * Keeps components in buckets sorted by execution order, so that a pass walks them in order
 * without sorting. What is added while a pass runs waits in pending_, since growing buckets_ would
 * invalidate the pass's iterators.
 */
#include "platform/hook_list.h"

#include <algorithm>

#include "platform/engine_internal.h"

namespace ts {

bool HookList::IsRunnable(const Component& component) {
  return EngineAccess::HasStarted(component) && component.isActiveAndEnabled() && component.alive();
}

void HookList::Add(Component& component, int order) {
  if (running_) {
    pending_.push_back({&component, order});
  } else {
    Insert(component, order);
  }
}

void HookList::Insert(Component& component, int order) {
  auto it = std::lower_bound(buckets_.begin(), buckets_.end(), order,
                             [](const Bucket& bucket, int value) { return bucket.order < value; });
  // With orders 0 and 10 present, 5 lands before 10 in a new bucket, while 10 joins the existing
  // one, after the components added earlier.
  if (it == buckets_.end() || it->order != order) it = buckets_.insert(it, Bucket{order, {}});
  it->items.push_back(&component);
}

void HookList::AddPending() {
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (const Pending& entry : pending) Insert(*entry.component, entry.order);
}

// Erasing shifts the entries that a pass indexes, so this belongs between passes.
void HookList::RemoveDestroyed() {
  auto destroyed = [](const Component* component) { return !component->alive(); };
  for (Bucket& bucket : buckets_) std::erase_if(bucket.items, destroyed);
  std::erase_if(pending_, [&](const Pending& entry) { return destroyed(entry.component); });
}

std::size_t HookList::size() const {
  std::size_t count = pending_.size();
  for (const Bucket& bucket : buckets_) count += bucket.items.size();
  return count;
}

}  // namespace ts
