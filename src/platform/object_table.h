// Generation-checked ids for every engine object (game objects and components).
//
// A slot holds a pointer to a live object and a generation. Destroying an object
// bumps the generation at once, so every id handed out before compares as gone,
// while the memory itself is released only at the end of the frame. Ids are
// plain values: copying one never keeps an object alive.
#pragma once

#include <cstdint>
#include <vector>

namespace ts {

class Object;
class ValidationReport;

struct ObjectId {
  std::uint32_t index = 0;  // 0 is the null id
  std::uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class ObjectTable {
 public:
  ObjectTable() : slots_(1) {}

  ObjectId Add(Object* object);
  // Makes every id of the slot read as destroyed; the slot is not reused yet.
  void Invalidate(ObjectId id);
  // Lets the slot be reused; call once the object's memory is gone.
  void Release(ObjectId id);

  Object* Get(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

  std::size_t liveCount() const { return liveCount_; }

#ifdef TIMESEEK_VALIDATE
  // Slot 0 empty, no generation 0, the live count right, and every other slot
  // either live or free, never both, and free once. Holds between frames: from
  // a destroy until the end-of-frame sweep a slot is neither.
  void CheckInvariants(ValidationReport& report) const;
#endif

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::size_t liveCount_ = 0;
};

}  // namespace ts
