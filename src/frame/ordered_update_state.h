// The ordered update dispatcher's state, one per running engine (an engine
// context); shared by the dispatcher and its self-check.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/ordered_update.h"
#include "platform/ref.h"

namespace ts {

struct OrderedUpdate::State {
  bool built = false;
  // [step kind][0: negative orders, 1: orders 0 and above]
  std::shared_ptr<OrderGroup> chains[3][2];
  std::array<std::shared_ptr<OrderGroup>, kFreeListCapacity> freeList;
  std::int32_t freeCount = 0;
  Ref<OrderedUpdatePreCallback> preHost;
  Ref<OrderedUpdatePostCallback> postHost;
  // Groups dropped while a pass runs stay alive until the pass ends, so the
  // pass can still read their next link.
  int runDepth = 0;
  std::vector<std::shared_ptr<OrderGroup>> dropped;
};

}  // namespace ts
