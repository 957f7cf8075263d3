// TapReachProbe: how a made level's targets are measured while the level is
// built, the way the level checker measures shipped levels: at the moment on
// screen, whether a tap finds the target first (its object shown, its centre
// clear of the interface, nothing in front of it) and how wide it is to a
// finger there, the closest zoom counted.
//
// The measure belongs to the game's wiring (the tap probe of app/), which
// installs it on the engine; without it the editor checks only what the
// level shows without being built.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ts {

class Engine;
class GameObject;

// The target's width in dip at this moment (the wider of the widest view and
// the closest zoom), or nothing with `why` saying what stands in the way.
using TapReachMeasure =
    std::function<std::optional<float>(Engine& engine, const GameObject& target, std::string& why)>;

class TapReachProbe {
 public:
  static void Install(Engine& engine, TapReachMeasure measure);
  // Null when the game's wiring installed none.
  static const TapReachMeasure* Of(Engine& engine);

  TapReachMeasure measure;
};

}  // namespace ts
