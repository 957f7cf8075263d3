// LevelFault: a level whose content cannot be played to its end.
//
// The find-in-order progress walks the targets 0 to N-1 and completes the
// level on the last; it counts them in a byte and turns each found target's
// collider off. So a level can be won only when it has 1 to 255 target
// pictures, a target object for each, and no object listed twice (its second
// turn could never come: the first find switched it off).
//
// The game checks this when a level is handed over (GameManager::SetGame),
// and the level checker before any level ships.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace ts {

class LevelManager;

class LevelFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMostTargets = 255;

// Why the level cannot be won, as what the level does wrong ("has no
// targets"), or nothing when it can be.
std::optional<std::string> WhyUnwinnable(const LevelManager& level);

}  // namespace ts
