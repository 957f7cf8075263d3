// MadeLevelsList: MY LEVELS in the editor, the levels of the data folder's
// "levels" (made_levels_folder.h), a page of rows at a time: each with its
// name and OPEN, COPY and DELETE. A damaged file lists as its file's name and
// cannot be opened; the line under the rows says why, in plain words. NEW
// starts an empty level.
//
// The scene gives the rows (`rows`, each with a Text "Name" and the buttons
// "Open", "Copy" and "Delete"), the message line and the editor to open in.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/level_editor.h"
#include "editor/made_levels_folder.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class MadeLevelsList final : public Component {
 public:
  static constexpr std::string_view kTypeName = "MadeLevelsList";

  std::vector<Ref<GameObject>> rows;
  Ref<Text> message;
  Ref<LevelEditor> editor;

  void Show();
  void Hide();
  void Open(std::int32_t row);
  void Copy(std::int32_t row);
  void Delete(std::int32_t row);
  void New();
  void NextPage();
  void PreviousPage();

  const std::vector<MadeLevelEntry>& entries() const { return entries_; }

  static void Reflect(TypeBuilder<MadeLevelsList>& type) {
    type.Field("rows", &MadeLevelsList::rows)
        .Field("message", &MadeLevelsList::message)
        .Field("editor", &MadeLevelsList::editor)
        .Operation("Show", &MadeLevelsList::Show)
        .Operation("Hide", &MadeLevelsList::Hide)
        .Operation("Open", &MadeLevelsList::Open)
        .Operation("Copy", &MadeLevelsList::Copy)
        .Operation("Delete", &MadeLevelsList::Delete)
        .Operation("New", &MadeLevelsList::New)
        .Operation("NextPage", &MadeLevelsList::NextPage)
        .Operation("PreviousPage", &MadeLevelsList::PreviousPage);
  }

 private:
  void Refresh();
  const MadeLevelEntry* EntryOf(std::int32_t row) const;

  std::vector<MadeLevelEntry> entries_;
  int page_ = 0;
};

}  // namespace ts
