/*
 * Edits one target's clue on a sheet with a field for each language, and writes it to the level's
 * edits on Done. Open fixes the target in target_, so a different choice made while the sheet is
 * open does not redirect the text. Done, Cancel and disabling the component all end in Close,
 * which forgets the target.
 */
#include "editor/clue_editing.h"

#include <algorithm>
#include <string>

#include "editor/level_editor.h"
#include "locale/language.h"
#include "locale/localized_text.h"
#include "platform/game_object.h"

namespace ts {
namespace {

// Returns a reference, so Open reads and Done writes through the same mapping; any language other
// than Chinese uses the English text.
std::string& TextIn(TargetClueText& clue, Language language) {
  return language == Language::kChinese ? clue.zh : clue.en;
}

}  // namespace

void ClueEditing::Start() {
  for (const Ref<InputField>& field : fields) {
    if (field) field->maxLength = kLongestClue;
  }
}

// Gives the position in the level's target list, or nothing when there is no editor, no choice, or
// the chosen object is not a target.
std::optional<std::size_t> ClueEditing::ChosenTarget() {
  LevelEditor* maker = editor.get();
  if (maker == nullptr || maker->chosen().empty()) return std::nullopt;
  const std::vector<MadeTarget>& targets = maker->edits().level().targets;
  const auto found = std::find_if(targets.begin(), targets.end(), [&](const MadeTarget& target) {
    return target.object == maker->chosen();
  });
  if (found == targets.end()) return std::nullopt;
  return static_cast<std::size_t>(found - targets.begin());
}

bool ClueEditing::isOpen() const {
  return sheet && sheet->activeSelf();
}

void ClueEditing::Open() {
  target_ = ChosenTarget();
  if (!target_ || !sheet) return;
  const MadeTarget& target = editor->edits().level().targets[*target_];
  TargetClueText clue = target.clue.value_or(TargetClueText{});
  sheet->SetActive(true);
  // Field i belongs to kLanguages[i]; the shorter of the two lists ends the loop.
  for (std::size_t i = 0; i < fields.size() && i < kLanguages.size(); ++i) {
    if (fields[i]) fields[i]->SetText(TextIn(clue, kLanguages[i]));
  }
  if (heading) {
    // Players count from 1, so index 0 is headed as target 1.
    const std::string number = std::to_string(*target_ + 1);
    ShowText(*heading, "editor.clueTitle", {number}, "CLUE FOR TARGET " + number);
  }
}

void ClueEditing::Done() {
  if (!isOpen()) return;
  LevelEditor* maker = editor.get();
  // Checked again because the target list may have become shorter since Open.
  if (target_ && maker != nullptr && *target_ < maker->edits().level().targets.size()) {
    TargetClueText clue;
    for (std::size_t i = 0; i < fields.size() && i < kLanguages.size(); ++i) {
      if (fields[i]) TextIn(clue, kLanguages[i]) = fields[i]->text();
    }
    const std::optional<TargetClueText>& before = maker->edits().level().targets[*target_].clue;
    // A missing clue compares equal to an empty one, so pressing Done on an untouched blank sheet
    // records no edit.
    if (clue != before.value_or(TargetClueText{})) maker->edits().SetClue(*target_, clue);
    const std::vector<MadeTarget>& targets = maker->edits().level().targets;
    const bool anyClue = std::any_of(targets.begin(), targets.end(),
                                     [](const MadeTarget& t) { return t.clue.has_value(); });
    const bool everyClue = std::all_of(targets.begin(), targets.end(),
                                       [](const MadeTarget& t) { return t.clue.has_value(); });
    // Tells the player when, say, 2 of 3 targets have clues; with none or all there is nothing to
    // say.
    if (maker->status && anyClue && !everyClue) {
      ShowText(*maker->status, "editor.clueEvery", {},
               "Clues show in play once every target has one");
    }
  }
  Close();
}

void ClueEditing::Cancel() {
  Close();
}

void ClueEditing::OnDisable() {
  Close();
}

void ClueEditing::Close() {
  target_.reset();
  if (sheet) sheet->SetActive(false);  // a field with the keyboard gives it up
}

void ClueEditing::LateUpdate() {
  // CLUE is there while a target is chosen and its sheet is not open.
  if (!opener) return;
  const bool shown = !isOpen() && ChosenTarget().has_value();
  if (opener->activeSelf() != shown) opener->SetActive(shown);
}

}  // namespace ts
