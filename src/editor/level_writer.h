// WriteGameLevel: a made level in the game's own level format (the files of
// assets/Level), so that it plays as a shipped level plays.
//
// The level stands on its ground slab under its backdrop's sky and light,
// with the camera of the shipped dioramas (looking down at 45 degrees). Each
// placed kit is a kit placement under "Objects" with a box collider round its
// parts (a tap on it lands on it, and it stands in front of what it hides);
// a target is tagged "Marker" and carries the outline and marker the find
// needs. Keys become the timeline's tracks: position, turn and scale move in
// a straight line between keys, a colour or a hide takes effect at its key.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "editor/kit_shape.h"
#include "editor/made_level.h"

namespace ts {

// Gives the shape of a kit by name; throws for a kit that is not there.
using KitShapes = std::function<const KitShape&(std::string_view kit)>;

struct GameLevelOptions {
  std::string rootName = "MadeLevel";
  // The picture shown for each target: from the kit's name, or empty for a
  // plain square.
  std::function<std::string(std::string_view kit)> pictureOf;
};

// Throws MadeLevelError for an object whose kit is not there.
nlohmann::json WriteGameLevel(const MadeLevel& level, const KitShapes& shapes,
                              const GameLevelOptions& options = {});

// The paths of the level file's objects: "Objects/<id>".
std::string ObjectPath(std::string_view id);

// The stretches of the timeline in which an object is shown, [start, end].
std::vector<std::pair<double, double>> ShownSpans(const PlacedKit& object, double duration);

}  // namespace ts
