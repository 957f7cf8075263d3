/*
 * Shows the stored levels a page at a time and passes the row buttons on to the folder or the
 * editor. Refresh reads the whole folder into entries_ and fills the rows; the row operations then
 * find their entry through EntryOf, using the same page arithmetic. Copy and Delete change the
 * disk and refresh afterwards, while Open and New hand a level to the editor and hide the list.
 */
#include "editor/made_levels_list.h"

#include <algorithm>

#include "editor/level_editor.h"
#include "locale/localized_text.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "profile/save_file_system.h"
#include "profile/save_service.h"

namespace ts {

void MadeLevelsList::Show() {
  gameObject().SetActive(true);
  Refresh();
}

void MadeLevelsList::Hide() {
  gameObject().SetActive(false);
}

void MadeLevelsList::Refresh() {
  PosixSaveFileSystem files;
  entries_ = MadeLevelsFolder(SaveService::Of(engine()).directory(), files).List();
  // At least 1, so that a scene without rows does not divide by zero.
  const int perPage = std::max<int>(1, static_cast<int>(rows.size()));
  // Rounds up: 13 levels on 5 rows give (13 + 4) / 5 = 3 pages. An empty folder still has one
  // page.
  const int pages = std::max(1, (static_cast<int>(entries_.size()) + perPage - 1) / perPage);
  // Brings the page back into range after a deletion empties the last one, or after NextPage steps
  // past the end.
  page_ = std::clamp(page_, 0, pages - 1);
  std::string problem;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    GameObject* row = rows[i].get();
    if (row == nullptr) continue;
    const MadeLevelEntry* entry = EntryOf(static_cast<std::int32_t>(i));
    row->SetActive(entry != nullptr);
    if (entry == nullptr) continue;
    if (GameObject* name = row->transform().FindChild("Name")) {
      if (auto* text = name->GetComponent<Text>())
        text->text = entry->level ? entry->level->name : entry->id;
    }
    if (GameObject* open = row->transform().FindChild("Open")) {
      if (auto* button = open->GetComponent<Button>())
        button->interactable = entry->level.has_value();
    }
    if (GameObject* copy = row->transform().FindChild("Copy")) {
      if (auto* button = copy->GetComponent<Button>())
        button->interactable = entry->level.has_value();
    }
    // Only the first damaged level on this page is explained; the message line has room for one
    // reason.
    if (!entry->level && problem.empty()) problem = entry->problem;
  }
  if (message) {
    if (problem.empty()) {
      message->text.clear();
    } else {
      ShowText(*message, "editor.damaged", {problem}, "This level cannot be opened: " + problem);
    }
  }
}

// With 5 rows, row 1 of page_ 2 is entry 2 * 5 + 1 = 11. The pointer refers into entries_, so it
// must not be used after Refresh has replaced them.
const MadeLevelEntry* MadeLevelsList::EntryOf(std::int32_t row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
  const std::size_t index =
      static_cast<std::size_t>(page_) * rows.size() + static_cast<std::size_t>(row);
  return index < entries_.size() ? &entries_[index] : nullptr;
}

void MadeLevelsList::Open(std::int32_t row) {
  const MadeLevelEntry* entry = EntryOf(row);
  if (entry == nullptr || !entry->level || !editor) return;
  editor->Open(entry->id, *entry->level);
  Hide();
}

void MadeLevelsList::Copy(std::int32_t row) {
  const MadeLevelEntry* entry = EntryOf(row);
  if (entry == nullptr || !entry->level) return;
  PosixSaveFileSystem files;
  try {
    MadeLevelsFolder(SaveService::Of(engine()).directory(), files).Copy(entry->id);
  } catch (const MadeLevelError& error) {
    engine().log().Error(error.what());
  }
  // Runs after a failure as well, so the rows show what is really on disk.
  Refresh();
}

void MadeLevelsList::Delete(std::int32_t row) {
  const MadeLevelEntry* entry = EntryOf(row);
  // Unlike Open and Copy, this does not ask for a readable level, so a damaged file can be
  // deleted.
  if (entry == nullptr) return;
  PosixSaveFileSystem files;
  try {
    MadeLevelsFolder(SaveService::Of(engine()).directory(), files).Delete(entry->id);
  } catch (const MadeLevelError& error) {
    engine().log().Error(error.what());
  }
  Refresh();
}

void MadeLevelsList::New() {
  if (!editor) return;
  PosixSaveFileSystem files;
  // Nothing is written here: the editor gets an unused id and an empty level.
  editor->Open(MadeLevelsFolder(SaveService::Of(engine()).directory(), files).FreshId(),
               MadeLevel{});
  Hide();
}

void MadeLevelsList::NextPage() {
  // May step past the last page; Refresh clamps it.
  ++page_;
  Refresh();
}

void MadeLevelsList::PreviousPage() {
  if (page_ > 0) --page_;
  Refresh();
}

}  // namespace ts
