/*
 * Looks through a level's target lists and returns the first reason it cannot be won, worded to
 * follow the level's name. The counts are compared before the loop, which relies on findObjs
 * holding at least `targets` entries.
 */
#include "level/level_fault.h"

#include <unordered_map>

#include "level/level_manager.h"

namespace ts {

std::optional<std::string> WhyUnwinnable(const LevelManager& level) {
  const std::size_t targets = level.samples.size();
  if (targets == 0) return "has no targets";
  if (targets > kMostTargets) {
    return "has " + std::to_string(targets) + " targets; at most " + std::to_string(kMostTargets) +
           " can be counted";
  }
  if (level.findObjs.size() < targets) {
    return "has " + std::to_string(targets) + " target pictures but only " +
           std::to_string(level.findObjs.size()) + " target objects";
  }
  std::unordered_map<const GameObject*, std::size_t> firstTurn;
  for (std::size_t k = 0; k < targets; ++k) {
    const GameObject* target = level.findObjs[k].get();
    if (target == nullptr) return "has no object set for target " + std::to_string(k);
    // Objects are compared by address, not by name. For A, B, A the third emplace finds A already
    // there with turn 0, giving "as target 0 and again as target 2".
    const auto [first, isNew] = firstTurn.emplace(target, k);
    if (!isNew) {
      return "lists '" + target->name() + "' as target " + std::to_string(first->second) +
             " and again as target " + std::to_string(k) +
             "; once found, a target cannot be found again";
    }
  }
  return std::nullopt;
}

}  // namespace ts
