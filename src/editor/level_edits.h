// LevelEdits: every change the editor makes to a made level, each one an
// edit of the history (undo and redo reach every one of them).
//
// Changes that concern a placed kit's pose are made at a moment of the
// timeline: an object without keys changed at the very start changes where
// it stands; changed at a later moment (or once it has keys) it gets a key
// there, and an object without keys keys its old pose at the start first,
// so that it moves from where it stood to where it was put.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "editor/edit_history.h"
#include "editor/made_level.h"

namespace ts {

class LevelEdits {
 public:
  explicit LevelEdits(MadeLevel level = {}) : level_(std::move(level)) {}

  const MadeLevel& level() const { return level_; }
  EditHistory& history() { return history_; }
  const EditHistory& history() const { return history_; }
  // A level opened afresh: no edits to undo.
  void Reset(MadeLevel level);

  // Returns the new object's id.
  std::string Place(const std::string& kit, const KitPose& pose);
  void Remove(const std::string& id);
  // The object's pose at `time` is changed by `change`. Returns false (and
  // records nothing) for an unknown object or a change that changes nothing.
  bool ChangePose(const std::string& id, double time, const std::function<void(KitPose&)>& change);
  bool MoveTo(const std::string& id, double time, Vec3 position);
  bool TurnTo(const std::string& id, double time, float degrees);
  bool ScaleTo(const std::string& id, double time, float scale);
  bool Paint(const std::string& id, double time, int color);
  bool Show(const std::string& id, double time, bool shown);
  // Keys by their index in the object's keys.
  bool RemoveKey(const std::string& id, std::size_t key);
  // Moves a key to another moment (clamped to the timeline); refused where
  // another key already is.
  bool MoveKey(const std::string& id, std::size_t key, double time);

  // Appends the object to the targets (refused when it is one already).
  bool MarkTarget(const std::string& id);
  bool UnmarkTarget(const std::string& id);
  // Moves target `from` to index `to` in the finding order.
  bool MoveTarget(std::size_t from, std::size_t to);
  bool SetClue(std::size_t target, const TargetClueText& clue);

  void SetName(const std::string& name);
  bool SetGround(const std::string& ground);
  bool SetBackdrop(const std::string& backdrop);
  // Keys past the new end come to it.
  void SetDuration(double seconds);

  bool Undo();
  bool Redo();

 private:
  // Applies `edit` to a copy; records it when it changed something.
  bool Edit(const std::string& label, const std::function<bool(MadeLevel&)>& edit);

  MadeLevel level_;
  EditHistory history_;
};

}  // namespace ts
