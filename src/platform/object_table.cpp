/*
 * Hands out slots and takes them back in two steps: Invalidate makes old ids stale, and Release
 * later lets Add reuse the slot.
 */
#include "platform/object_table.h"

namespace ts {

ObjectId ObjectTable::Add(Object* object) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].object = object;
  ++liveCount_;
  return ObjectId{index, slots_[index].generation};
}

void ObjectTable::Invalidate(ObjectId id) {
  // A stale or repeated id stops here, so liveCount_ drops once per object.
  if (Get(id) == nullptr) return;
  Slot& slot = slots_[id.index];
  slot.object = nullptr;
  ++slot.generation;
  // Generation 4294967295 wraps to 0 and becomes 1.
  if (slot.generation == 0) slot.generation = 1;  // 0 never names a live object
  --liveCount_;
}

void ObjectTable::Release(ObjectId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  if (slots_[id.index].object != nullptr) return;  // still live: not ours to free
  freeSlots_.push_back(id.index);
}

}  // namespace ts
