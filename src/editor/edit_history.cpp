/*
 * Keeps the levels before and after each edit in a list; undo and redo only move the count of
 * edits in effect and return a copy for the caller to apply.
 */
#include "editor/edit_history.h"

namespace ts {

void EditHistory::Record(std::string label, MadeLevel before, MadeLevel after) {
  // With five edits and two undone, done_ is 3, so indices 3 and 4 go.
  edits_.erase(edits_.begin() + static_cast<std::ptrdiff_t>(done_), edits_.end());
  edits_.push_back(Edit{std::move(label), std::move(before), std::move(after)});
  if (edits_.size() > kMostEdits) edits_.pop_front();
  done_ = edits_.size();
}

std::optional<MadeLevel> EditHistory::Undo() {
  if (!canUndo()) return std::nullopt;
  --done_;
  return edits_[done_].before;
}

std::optional<MadeLevel> EditHistory::Redo() {
  if (!canRedo()) return std::nullopt;
  ++done_;
  return edits_[done_ - 1].after;
}

void EditHistory::Clear() {
  edits_.clear();
  done_ = 0;
}

}  // namespace ts
