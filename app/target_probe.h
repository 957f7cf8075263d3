// TargetProbe: whether a target can be tapped at this moment, as a player
// sees the screen: its object active and its collider on, its centre on the
// screen and not under the interface, and the tap ray through that point hits
// it first. Used by the autoplay bot and by the level checker.
#pragma once

#include <optional>
#include <string>

#include "platform/math.h"

namespace ts {

class Engine;
class GameObject;

struct TapPoint {
  Vec2 screen{0.0f};
};

// Of the reasons a search over many moments met, the one that says most.
struct BestReason {
  std::string reason;
  void Note(const std::string& why);
};

// The screen point to tap, or nothing with `why` saying what stands in the way.
std::optional<TapPoint> FindTapPoint(Engine& engine, const GameObject& target, std::string* why);

// The game's default window is this tall in device-independent pixels (540 x 960).
inline constexpr float kReferenceWindowHeight = 960.0f;

// How wide a target is to a finger at `at` (a point FindTapPoint gave): the
// runs of screen points through `at`, across and up and down, where a tap
// would hit the target, the smaller of the two, in device-independent pixels
// of the default window.
float TapSpan(Engine& engine, const GameObject& target, Vec2 at);

}  // namespace ts
