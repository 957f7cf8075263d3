/*
 * Holds the made level under edit and changes it in undoable steps. Changes pass through Edit,
 * which works on a copy and records the level before and after; Undo and Redo put such a copy back
 * whole. Edits of an object's look or place share ChangePose, which decides between the starting
 * pose and a key. Keys stay sorted by time, and a successful edit replaces the level, so pointers
 * into its objects must be fetched again afterwards.
 */
#include "editor/level_edits.h"

#include <algorithm>
#include <cmath>

#include "editor/made_level_palette.h"

namespace ts {
namespace {

// Two keys closer than this are the same moment to a finger on the slider.
constexpr double kSameMoment = 1e-3;

// Finds the first key within a millisecond of the time, or end(). Comparing exactly would put a
// second key beside one that the slider only just missed.
std::vector<TimelineMark>::iterator KeyAt(PlacedKit& object, double time) {
  return std::find_if(object.keys.begin(), object.keys.end(), [&](const TimelineMark& key) {
    return std::abs(key.time - time) < kSameMoment;
  });
}

// Needs the keys sorted and keeps them so: 3 put into 0, 2, 5 lands between 2 and 5.
void InsertKey(PlacedKit& object, TimelineMark mark) {
  const auto at = std::lower_bound(object.keys.begin(), object.keys.end(), mark.time,
                                   [](const TimelineMark& key, double t) { return key.time < t; });
  object.keys.insert(at, mark);
}

}  // namespace

// The history goes too, or Undo would bring back a state of the level edited before.
void LevelEdits::Reset(MadeLevel level) {
  level_ = std::move(level);
  history_.Clear();
}

// Returns false, with the level and history untouched, when the edit refuses or changes nothing,
// so no undo step is ever empty. An edit may therefore refuse halfway: only the copy is spoiled.
bool LevelEdits::Edit(const std::string& label, const std::function<bool(MadeLevel&)>& edit) {
  MadeLevel after = level_;
  if (!edit(after) || after == level_) return false;
  history_.Record(label, level_, after);
  level_ = std::move(after);
  return true;
}

// The new object has no keys, so the pose holds for the whole timeline until a later change keys
// it.
std::string LevelEdits::Place(const std::string& kit, const KitPose& pose) {
  const std::string id = level_.FreshId(kit);
  Edit("place " + id, [&](MadeLevel& level) {
    level.objects.push_back(PlacedKit{id, kit, pose, {}});
    return true;
  });
  return id;
}

void LevelEdits::Remove(const std::string& id) {
  Edit("remove " + id, [&](MadeLevel& level) {
    std::erase_if(level.objects, [&](const PlacedKit& object) { return object.id == id; });
    // Targets refer to objects by id, so they go in the same step; one undo brings back both.
    std::erase_if(level.targets, [&](const MadeTarget& target) { return target.object == id; });
    return true;
  });
}

// Without keys, a change at the start alters the object's one pose. Otherwise it alters the key at
// that moment or adds one: an unkeyed object changed at 3 s gets a key at 0 with its old pose and
// one at 3 with the new.
bool LevelEdits::ChangePose(const std::string& id, double time,
                            const std::function<void(KitPose&)>& change) {
  return Edit("change " + id, [&](MadeLevel& level) {
    PlacedKit* object = level.Find(id);
    if (object == nullptr) return false;
    time = std::clamp(time, 0.0, level.duration);
    if (object->keys.empty() && time < kSameMoment) {
      change(object->pose);
      return true;
    }
    if (object->keys.empty()) object->keys.push_back(TimelineMark{0.0, object->pose});
    if (const auto key = KeyAt(*object, time); key != object->keys.end()) {
      change(key->pose);
      return true;
    }
    // Takes the pose the object has at this moment, so the new key differs from it only in what
    // the change sets.
    KitPose pose = object->PoseAt(time);
    change(pose);
    InsertKey(*object, TimelineMark{time, pose});
    return true;
  });
}

bool LevelEdits::MoveTo(const std::string& id, double time, Vec3 position) {
  return ChangePose(id, time, [&](KitPose& pose) { pose.position = position; });
}

bool LevelEdits::TurnTo(const std::string& id, double time, float degrees) {
  // Kept in (-360, 360) as the file reads it.
  return ChangePose(id, time, [&](KitPose& pose) { pose.turn = std::fmod(degrees, 360.0f); });
}

bool LevelEdits::ScaleTo(const std::string& id, double time, float scale) {
  // The same limits as the two-finger gesture in the editor, so its release does not alter the
  // size shown.
  return ChangePose(id, time, [&](KitPose& pose) { pose.scale = std::clamp(scale, 0.05f, 50.0f); });
}

bool LevelEdits::Paint(const std::string& id, double time, int color) {
  if (color < 0 || color >= static_cast<int>(kPaletteSize)) return false;
  return ChangePose(id, time, [&](KitPose& pose) { pose.color = color; });
}

bool LevelEdits::Show(const std::string& id, double time, bool shown) {
  return ChangePose(id, time, [&](KitPose& pose) { pose.shown = shown; });
}

bool LevelEdits::RemoveKey(const std::string& id, std::size_t key) {
  return Edit("remove a key of " + id, [&](MadeLevel& level) {
    PlacedKit* object = level.Find(id);
    if (object == nullptr || key >= object->keys.size()) return false;
    // The last key gone, the object stands as that key had it.
    if (object->keys.size() == 1) object->pose = object->keys.front().pose;
    object->keys.erase(object->keys.begin() + static_cast<std::ptrdiff_t>(key));
    return true;
  });
}

bool LevelEdits::MoveKey(const std::string& id, std::size_t key, double time) {
  return Edit("move a key of " + id, [&](MadeLevel& level) {
    PlacedKit* object = level.Find(id);
    if (object == nullptr || key >= object->keys.size()) return false;
    time = std::clamp(time, 0.0, level.duration);
    const auto other = KeyAt(*object, time);
    // Landing on another key is refused, since two keys would share one moment. Meeting itself is
    // allowed, so a tiny move still works.
    if (other != object->keys.end() &&
        other != object->keys.begin() + static_cast<std::ptrdiff_t>(key)) {
      return false;
    }
    TimelineMark mark = object->keys[key];
    mark.time = time;
    // Taken out and put in again because it may pass its neighbours: with keys at 1, 2, 4, moving
    // the first to 3 gives 2, 3, 4, and its index is now 1.
    object->keys.erase(object->keys.begin() + static_cast<std::ptrdiff_t>(key));
    InsertKey(*object, mark);
    return true;
  });
}

bool LevelEdits::MarkTarget(const std::string& id) {
  return Edit("mark " + id + " as a target", [&](MadeLevel& level) {
    if (level.Find(id) == nullptr || level.TargetIndexOf(id)) return false;
    // Added at the end, so it becomes the last in the order, and without a clue.
    level.targets.push_back(MadeTarget{id, std::nullopt});
    return true;
  });
}

bool LevelEdits::UnmarkTarget(const std::string& id) {
  return Edit("unmark " + id, [&](MadeLevel& level) {
    return std::erase_if(level.targets,
                         [&](const MadeTarget& target) { return target.object == id; }) > 0;
  });
}

bool LevelEdits::MoveTarget(std::size_t from, std::size_t to) {
  return Edit("reorder the targets", [&](MadeLevel& level) {
    if (from >= level.targets.size() || to >= level.targets.size()) return false;
    MadeTarget target = level.targets[from];
    level.targets.erase(level.targets.begin() + static_cast<std::ptrdiff_t>(from));
    // The place counts after the removal, so the target ends up exactly at that index: moving 0 to
    // 2 turns A, B, C into B, C, A.
    level.targets.insert(level.targets.begin() + static_cast<std::ptrdiff_t>(to),
                         std::move(target));
    return true;
  });
}

bool LevelEdits::SetClue(std::size_t target, const TargetClueText& clue) {
  return Edit("write a clue", [&](MadeLevel& level) {
    if (target >= level.targets.size()) return false;
    // A clue with text in just one language is kept; only when both are empty does the target go
    // back to having none.
    if (clue.en.empty() && clue.zh.empty()) {
      level.targets[target].clue.reset();
    } else {
      level.targets[target].clue = clue;
    }
    return true;
  });
}

void LevelEdits::SetName(const std::string& name) {
  Edit("rename", [&](MadeLevel& level) {
    level.name = name.substr(0, 200);
    return true;
  });
}

bool LevelEdits::SetGround(const std::string& ground) {
  return Edit("ground " + ground, [&](MadeLevel& level) {
    // A name that is not found is refused, so the level keeps its former ground.
    if (FindGround(ground) == nullptr) return false;
    level.ground = ground;
    return true;
  });
}

bool LevelEdits::SetBackdrop(const std::string& backdrop) {
  return Edit("backdrop " + backdrop, [&](MadeLevel& level) {
    if (FindBackdrop(backdrop) == nullptr) return false;
    level.backdrop = backdrop;
    return true;
  });
}

void LevelEdits::SetDuration(double seconds) {
  Edit("timeline length", [&](MadeLevel& level) {
    level.duration = std::clamp(seconds, MadeLevel::kShortest, MadeLevel::kLongest);
    for (PlacedKit& object : level.objects) {
      for (TimelineMark& key : object.keys) key.time = std::min(key.time, level.duration);
      // Keys that met at the new end: the latest one stands.
      const auto kept = std::unique(
          object.keys.rbegin(), object.keys.rend(),
          [](const TimelineMark& a, const TimelineMark& b) { return a.time == b.time; });
      object.keys.erase(object.keys.begin(), kept.base());
    }
    return true;
  });
}

// Bypasses Edit, which would record the undo itself as a new step. False means there was nothing
// to take back.
bool LevelEdits::Undo() {
  std::optional<MadeLevel> before = history_.Undo();
  if (!before) return false;
  level_ = std::move(*before);
  return true;
}

bool LevelEdits::Redo() {
  std::optional<MadeLevel> after = history_.Redo();
  if (!after) return false;
  level_ = std::move(*after);
  return true;
}

}  // namespace ts
