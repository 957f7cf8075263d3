// EditHistory: the list of edits made to a level, for undo and redo.
//
// Each edit is kept as the level before and after it, under a short label
// ("place Cat1"): undo goes back to the state before the latest edit, redo
// forward again, and a new edit after an undo drops the edits undone. A
// whole copy per edit keeps every edit exactly reversible, however it
// reaches into the level (a removed object takes its keys and its place in
// the targets with it), at a cost that is small beside the level's meshes.
// The oldest edits go past kMostEdits.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "editor/made_level.h"

namespace ts {

class EditHistory {
 public:
  static constexpr std::size_t kMostEdits = 200;

  void Record(std::string label, MadeLevel before, MadeLevel after);
  // The level to go back to, or nothing when there is nothing to undo.
  std::optional<MadeLevel> Undo();
  std::optional<MadeLevel> Redo();
  void Clear();

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < edits_.size(); }
  // The label of the edit an undo would take back.
  std::string undoLabel() const { return canUndo() ? edits_[done_ - 1].label : std::string(); }
  std::size_t size() const { return edits_.size(); }

 private:
  struct Edit {
    std::string label;
    MadeLevel before;
    MadeLevel after;
  };
  std::deque<Edit> edits_;
  std::size_t done_ = 0;  // edits_[0, done_) are in effect
};

}  // namespace ts
