/*
 * Turns the clipboard's text into a saved level open in the editor. Paste asks the clipboard and
 * its callback hands the text to Open, which has ReadPastedLevel decode it, writes the level to
 * the levels folder and only then hides the list and shows the editor. A refusal or a failed write
 * goes to the log and, through Say, to the message line.
 */
#include "editor/paste_made_level.h"

#include "editor/made_level_sharing.h"
#include "editor/made_levels_folder.h"
#include "editor/pasted_level.h"
#include "locale/localized_text.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "profile/save_file_system.h"
#include "profile/save_service.h"

namespace ts {

void PasteMadeLevel::Say(const std::string& key, std::vector<std::string> arguments,
                         std::string english) {
  if (message) ShowText(*message, key, std::move(arguments), std::move(english));
}

void PasteMadeLevel::Paste() {
  // One read at a time: a second press before the answer is ignored.
  if (asking_) return;
  Clipboard* clipboard = engine().application().clipboard();
  if (clipboard == nullptr) {
    Say("editor.pasteEmpty", {}, "Nothing to paste: copy a level code or link first.");
    return;
  }
  // Set before Read, so that an answer given at once would still find the flag to clear.
  asking_ = true;
  const Ref<PasteMadeLevel> self(this);
  clipboard->Read([self](std::optional<std::string> text) {
    PasteMadeLevel* paste = self.get();
    if (paste == nullptr) return;
    paste->asking_ = false;
    // No text becomes an empty string, which ReadPastedLevel refuses as nothing to paste.
    paste->Open(text.value_or(std::string()));
  });
}

void PasteMadeLevel::Open(std::string_view pasted) {
  PastedLevel read = ReadPastedLevel(pasted, ChecksWithMadeLevels(engine().resources()));
  if (!read.level) {
    engine().log().Warning(read.reason);
    Say(read.refusal.key, read.refusal.arguments, read.refusal.english);
    return;
  }
  std::string id;
  try {
    PosixSaveFileSystem files;
    MadeLevelsFolder folder(SaveService::Of(engine()).directory(), files);
    id = folder.FreshId();
    folder.Write(id, *read.level);
  } catch (const MadeLevelError& error) {
    engine().log().Error(error.what());
    Say("editor.pasteNotKept", {error.what()},
        std::string("The level cannot be kept: ") + error.what());
    return;
  }
  // Reached only once the level is written, so a failed write leaves the list up.
  if (list) list->Hide();
  if (LevelEditor* shown = editor.get()) {
    // The level is moved away here, so the name below is read back from the editor.
    shown->Open(id, std::move(*read.level));
    if (shown->status) {
      ShowText(*shown->status, "editor.pasted", {shown->edits().level().name},
               "Pasted \"" + shown->edits().level().name + "\": change it, or TRY IT.");
    }
  }
}

}  // namespace ts
