// PlacedObjects: the things a level designer put into a level, as a player
// would name them: "a cat", "a lamp post". A level's root holds groups
// ("Targets", "Crowd"): objects that draw nothing themselves. The children of
// a group are its placed objects, with all their parts under them. An object
// directly under the root that draws a mesh is a placed object itself.
//
// Movers and look-alikes are both counted in placed objects, so that a cat
// whose tail wags is one mover and one cat, not a tail and a body.
#pragma once

#include <vector>

namespace ts {

class GameObject;
class TimelinePlayer;

std::vector<const GameObject*> PlacedObjects(const GameObject& levelRoot);

// The placed object that `part` belongs to (itself when it is one), or null
// for the root, a group, or an object outside the level.
const GameObject* PlacedObjectOf(const GameObject& levelRoot, const GameObject& part);

// Objects with a MeshRenderer in the level, parts of placed objects and
// everything a kit placement brought in included: what the screen draws.
std::size_t CountDrawnObjects(const GameObject& levelRoot);

// Placed objects that a position or rotation track of the timeline moves or
// turns, on the object itself or any of its parts. A track whose keys all hold
// one value moves nothing and does not count.
std::size_t CountMovers(const GameObject& levelRoot, const TimelinePlayer& timeline);

}  // namespace ts
