/*
 * Sorts a level's object tree into placed objects and counts over it. The first two levels below
 * the root decide everything: a child of the root without a mesh is a group, and its children are
 * placed objects. PlacedObjects walks down by that rule and PlacedObjectOf climbs up by it, so the
 * two must change together.
 */
#include "app/placed_objects.h"

#include <set>

#include "platform/game_object.h"
#include "platform/mesh_renderer.h"
#include "platform/timeline_player.h"

namespace ts {
namespace {

bool IsGroup(const GameObject& topLevel) {
  return topLevel.GetComponent<MeshRenderer>() == nullptr;
}

// Keys are compared with the first one, so a track with one key or none moves nothing. Tracks of
// other properties do not count even when their values change.
bool Moves(const TimelineTrack& track) {
  if (track.property != TrackProperty::kPosition && track.property != TrackProperty::kRotation) {
    return false;
  }
  for (const TimelineKey& key : track.keys) {
    if (key.value != track.keys.front().value) return true;
  }
  return false;
}

// Counts the object itself and everything below it, at any depth.
std::size_t CountDrawn(const Transform& transform) {
  std::size_t count = transform.gameObject().GetComponent<MeshRenderer>() != nullptr ? 1 : 0;
  for (int i = 0; i < transform.childCount(); ++i) count += CountDrawn(transform.GetChild(i));
  return count;
}

}  // namespace

std::vector<const GameObject*> PlacedObjects(const GameObject& levelRoot) {
  std::vector<const GameObject*> placed;
  const Transform& root = levelRoot.transform();
  for (int i = 0; i < root.childCount(); ++i) {
    const Transform& top = root.GetChild(i);
    if (!IsGroup(top.gameObject())) {
      placed.push_back(&top.gameObject());
      continue;
    }
    for (int j = 0; j < top.childCount(); ++j) placed.push_back(&top.GetChild(j).gameObject());
  }
  return placed;
}

const GameObject* PlacedObjectOf(const GameObject& levelRoot, const GameObject& part) {
  // Climb until the parent is a group, or the root for a top-level object.
  const Transform* at = &part.transform();
  // For a tail under a cat in the group "Targets", the first round climbs to the cat; the second
  // finds that the cat's parent is a group directly under the root and returns the cat.
  while (at->parent() != nullptr) {
    const Transform* parent = at->parent();
    if (&parent->gameObject() == &levelRoot) {
      // Reaching the root from a group means that the part was the group itself, which is no
      // placed object.
      return IsGroup(at->gameObject()) ? nullptr : &at->gameObject();
    }
    if (parent->parent() != nullptr && &parent->parent()->gameObject() == &levelRoot &&
        IsGroup(parent->gameObject())) {
      return &at->gameObject();
    }
    at = parent;
  }
  return nullptr;
}

std::size_t CountDrawnObjects(const GameObject& levelRoot) {
  return CountDrawn(levelRoot.transform());
}

std::size_t CountMovers(const GameObject& levelRoot, const TimelinePlayer& timeline) {
  // A set, so that a cat with one track on its body and another on its tail counts once.
  std::set<const GameObject*> movers;
  for (const TimelineTrack& track : timeline.tracks) {
    const GameObject* target = track.target.get();
    if (target == nullptr || !Moves(track)) continue;
    if (const GameObject* placed = PlacedObjectOf(levelRoot, *target)) movers.insert(placed);
  }
  return movers.size();
}

}  // namespace ts
