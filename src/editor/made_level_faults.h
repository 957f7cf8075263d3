// What a made level must fix before it leaves the editor, in plain words for
// its maker: each fault a keyed text of assets/Text/Strings.json (both
// languages) with its arguments, and the English for a scene without the key.
//
// Some faults are read from the level alone (no target, more than eight);
// the others from how each target fares when the level is built and its
// timeline swept, as the level checker sweeps shipped levels (TargetReach).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/made_level.h"

namespace ts {

struct FaultNotice {
  std::string key;
  std::vector<std::string> arguments;
  std::string english;

  friend bool operator==(const FaultNotice&, const FaultNotice&) = default;
};

// How a target fared over the sweep of its timeline.
struct TargetReach {
  bool tappable = false;    // at some moment a tap finds it first
  float widestSpan = 0.0f;  // dip across at the best of those moments, the closest zoom counted
  // Without a tappable moment: what stood in the way most often, as the
  // target probe says it ("not active", "off screen", "under the interface",
  // "hidden behind 'Objects/House1'", ...).
  std::string reason;
};

// The smallest target a finger hits reliably, as the level checker asks.
inline constexpr float kSmallestTapSpan = 48.0f;

// The faults the level shows without being built.
std::vector<FaultNotice> FaultsOfLevel(const MadeLevel& level);
// The fault of target `index` (from 0), or nothing when it can be found.
std::optional<FaultNotice> FaultOfTarget(const MadeLevel& level, std::size_t index,
                                         const TargetReach& reach);

}  // namespace ts
