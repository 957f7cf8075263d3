/*
 * Cross-checks the slots, free list and live count of an ObjectTable, reporting every mismatch it
 * meets; only a missing slot 0 ends the check early. The free list is tallied first, so the pass
 * over the slots can compare both views of each one.
 */
#include <string>

#include "platform/object_table.h"
#include "platform/validation_report.h"

namespace ts {

void ObjectTable::CheckInvariants(ValidationReport& report) const {
  constexpr std::string_view kTable = "object table";
  auto slotName = [](std::size_t index) { return "slot " + std::to_string(index); };

  if (slots_.empty()) {
    report.Fail(kTable, "slot 0 (the null id) is missing");
    return;
  }
  if (slots_[0].object != nullptr) report.Fail(kTable, "slot 0 (the null id) holds an object");

  // 0: not free; 1: free once; more: listed again.
  std::vector<unsigned char> timesFree(slots_.size(), 0);
  for (std::size_t entry = 0; entry < freeSlots_.size(); ++entry) {
    const std::uint32_t index = freeSlots_[entry];
    // Skipping a bad entry also keeps the timesFree accesses below in bounds.
    if (index == 0 || index >= slots_.size()) {
      report.Fail(kTable, "free list entry " + std::to_string(entry) + " names " + slotName(index) +
                              ", which is not a slot that can be free");
      continue;
    }
    // The tally stops at 2: an index listed five times is reported once, at its second entry, and
    // the unsigned char cannot overflow.
    if (timesFree[index] == 1) report.Fail(kTable, slotName(index) + " is in the free list twice");
    if (timesFree[index] < 2) ++timesFree[index];
  }

  std::size_t live = 0;
  // Starts at 1 because slot 0 is neither live nor free by design.
  for (std::size_t index = 1; index < slots_.size(); ++index) {
    const Slot& slot = slots_[index];
    if (slot.generation == 0) {
      report.Fail(kTable, slotName(index) + " has generation 0, which no id may carry");
    }
    const bool isLive = slot.object != nullptr;
    const bool isFree = timesFree[index] != 0;
    if (isLive) ++live;
    if (isLive && isFree) {
      report.Fail(kTable, slotName(index) + " is free but holds a live object");
    } else if (!isLive && !isFree) {
      report.Fail(kTable, slotName(index) +
                              " is neither live nor free: its object went without releasing it");
    }
  }
  if (live != liveCount_) {
    report.Fail(kTable, "counts " + std::to_string(liveCount_) + " live objects, but " +
                            std::to_string(live) + " slots hold one");
  }
}

}  // namespace ts
