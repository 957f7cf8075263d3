/*
 * Tests a hook list against what the engine holds and reports each broken rule under the list's
 * name, going on after a finding. It first gathers the pointers listed more than once, then walks
 * the buckets entry by entry, and last compares the total with the expected count.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/hook_list.h"
#include "platform/validation_report.h"

namespace ts {

void HookList::CheckInvariants(ValidationReport& report, std::string_view name, Hook hook,
                               const std::vector<const Component*>& held,
                               std::size_t expected) const {
  if (running_) report.Fail(name, "a pass is still running");
  if (!pending_.empty()) {
    report.Fail(name, "components waiting to join after a pass that has ended: " +
                          std::to_string(pending_.size()));
  }
  // Entries listed more than once, found by sorting: usually none, so that
  // the walk below looks nothing up for a healthy list.
  std::vector<const Component*> all;
  all.reserve(size());
  for (const Bucket& bucket : buckets_)
    all.insert(all.end(), bucket.items.begin(), bucket.items.end());
  std::sort(all.begin(), all.end());
  std::vector<const Component*> repeated;
  // Equal pointers are neighbours after the sort. For a, a, a, b only one a is pushed, and
  // repeated stays sorted, as the binary search below needs.
  for (std::size_t i = 1; i < all.size(); ++i) {
    if (all[i] == all[i - 1] && (repeated.empty() || repeated.back() != all[i])) {
      repeated.push_back(all[i]);
    }
  }
  std::vector<const Component*> seenRepeated;
  for (std::size_t b = 0; b < buckets_.size(); ++b) {
    const Bucket& bucket = buckets_[b];
    auto where = [&bucket] { return "order " + std::to_string(bucket.order); };
    // Equal orders fail too: Insert keeps one bucket for each order.
    if (b > 0 && buckets_[b - 1].order >= bucket.order) {
      report.Fail(name, where() + " follows order " + std::to_string(buckets_[b - 1].order));
    }
    for (std::size_t i = 0; i < bucket.items.size(); ++i) {
      const Component* component = bucket.items[i];
      // This must come before anything that reads the component: a pointer the engine does not
      // hold may lead to freed memory, so the rest of the entry's checks are skipped.
      if (!std::binary_search(held.begin(), held.end(), component)) {
        report.Fail(name, where() + " entry " + std::to_string(i) +
                              " points at no component the engine holds");
        continue;
      }
      // Named only for a finding: a healthy frame builds no strings.
      auto entry = [&where, component, i] {
        return where() + " entry " + std::to_string(i) + " '" + component->gameObject().path() +
               "' (" + component->type().name + ")";
      };
      if (!repeated.empty() && std::binary_search(repeated.begin(), repeated.end(), component)) {
        // The first sighting is only noted and each later one reported, so a component listed
        // three times gives two findings.
        if (std::find(seenRepeated.begin(), seenRepeated.end(), component) != seenRepeated.end()) {
          report.Fail(name, entry() + " is listed twice");
        }
        seenRepeated.push_back(component);
      }
      if (!component->alive()) report.Fail(name, entry() + " was destroyed but is still listed");
      if (component->gameObject().isTemplate()) report.Fail(name, entry() + " is on a template");
      if (!component->type().Has(hook)) report.Fail(name, entry() + " has no such hook");
      if (component->type().executionOrder != bucket.order) {
        report.Fail(name,
                    entry() + " runs at order " + std::to_string(component->type().executionOrder));
      }
    }
  }
  // size() counts the waiting components as well; taking them off leaves those in buckets.
  const std::size_t listed = size() - pending_.size();
  if (listed != expected) {
    report.Fail(name, "holds " + std::to_string(listed) + " components, but " +
                          std::to_string(expected) + " scene components have the hook");
  }
}

}  // namespace ts
