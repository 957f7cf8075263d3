// ClueEditing: the clue of a target, written in the editor. While the chosen
// object is a target its CLUE button shows; it opens a sheet over the editor
// with one text field per language the game speaks (in the order of
// kLanguages), filled with the target's clue. DONE writes what the fields hold
// as one edit of the level (undone and redone as any other), CANCEL leaves the
// clue as it was. A clue written in one language only is read in the other
// too when the level is written for play, and the game shows clues for
// every target or none: while a target still lacks one the status line says
// so.
#pragma once

#include <optional>
#include <vector>

#include "editor/made_level.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"

namespace ts {

class LevelEditor;

class ClueEditing final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ClueEditing";
  // A clue fits the clue line in play and the made level's file (at most
  // four bytes a character within its 200).
  static constexpr int kLongestClue = 50;

  Ref<LevelEditor> editor;
  Ref<GameObject> opener;  // the CLUE button
  Ref<GameObject> sheet;
  Ref<Text> heading;
  std::vector<Ref<InputField>> fields;  // per language, in kLanguages' order

  void Open();
  void Done();
  void Cancel();
  bool isOpen() const;

  void Start() override;
  void LateUpdate() override;
  // Leaving the editor leaves the sheet as CANCEL would.
  void OnDisable() override;

  static void Reflect(TypeBuilder<ClueEditing>& type) {
    type.Field("editor", &ClueEditing::editor)
        .Field("opener", &ClueEditing::opener)
        .Field("sheet", &ClueEditing::sheet)
        .Field("heading", &ClueEditing::heading)
        .Field("fields", &ClueEditing::fields)
        .Operation("Open", &ClueEditing::Open)
        .Operation("Done", &ClueEditing::Done)
        .Operation("Cancel", &ClueEditing::Cancel);
  }

 private:
  // The chosen object's place among the targets, if it is one.
  std::optional<std::size_t> ChosenTarget();
  void Close();

  std::optional<std::size_t> target_;  // the target the open sheet writes
};

}  // namespace ts
