/*
 * Takes the edited level from the editor to a share code on the clipboard. Share saves the level,
 * looks for faults that need no building, then starts a try and the CheckTriedLevel routine, whose
 * callbacks bring the editor back with the faults or with the code copied. A level equal to the
 * one in passed_ skips the try and goes straight to Copy. While checking_ is set and the try still
 * runs, another Share does nothing.
 */
#include "editor/share_made_level.h"

#include <stdexcept>
#include <string>

#include "editor/made_level_faults.h"
#include "editor/made_level_sharing.h"
#include "editor/made_levels_folder.h"
#include "editor/try_check.h"
#include "editor/try_made_level.h"
#include "level/game_manager.h"
#include "locale/localized_text.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "profile/save_file_system.h"
#include "profile/save_service.h"

namespace ts {

// The cache is made at the first request and kept for the later ones, so shapes are shared between
// sweeps.
const KitShape& ShareMadeLevel::ShapeOf(std::string_view kit) {
  if (!shapes_) shapes_ = std::make_shared<KitShapeCache>(engine().resources());
  return shapes_->Of(kit);
}

// A failed write is only logged: sharing goes on with the level in memory.
void ShareMadeLevel::Keep(const MadeLevel& level) {
  try {
    PosixSaveFileSystem files;
    MadeLevelsFolder(SaveService::Of(engine()).directory(), files).Write(editor->levelId(), level);
  } catch (const MadeLevelError& error) {
    engine().log().Error(error.what());
  }
}

void ShareMadeLevel::Share() {
  LevelEditor* shown = editor.get();
  GameManager* game = engine().FindObjectOfType<GameManager>();
  // A check that stopped without a word (its try ended under it) waits no more.
  if (checking_ && game != nullptr && IsTrying(*game)) return;
  checking_ = false;
  if (shown == nullptr) return;
  // A copy, so that the sweep, passed_ and the code all speak of the same level whatever is edited
  // later.
  const MadeLevel level = shown->edits().level();
  Keep(level);
  if (std::vector<FaultNotice> faults = FaultsOfLevel(level); !faults.empty()) {
    shown->ShowFaults(std::move(faults));
    return;
  }
  // The comparison is of whole levels, so any difference that equality sees brings a new sweep.
  if (passed_ && *passed_ == level) {
    Copy(level);
    return;
  }
  if (game == nullptr) return;
  try {
    // The lambda's return type is written out because a deduced one would drop the reference and
    // return a copy of the shape.
    const nlohmann::json built = SharedGameLevel(
        level, [this](std::string_view kit) -> const KitShape& { return ShapeOf(kit); });
    shown->Hide();
    TryMadeLevel(*game, built);
  } catch (const std::exception& error) {
    engine().log().Error(std::string("the made level cannot be shared: ") + error.what());
    // The editor may be hidden already when the try throws, so it is shown again.
    shown->Show();
    return;
  }
  checking_ = true;
  // The callbacks run frames later, when this component or its editor may be gone, so they go
  // through Refs and test them.
  const Ref<ShareMadeLevel> self(this);
  game->StartRoutine(CheckTriedLevel(
      Ref<GameManager>(game), level,
      [self](std::vector<FaultNotice> faults) {
        ShareMadeLevel* sharing = self.get();
        if (sharing == nullptr) return;
        sharing->checking_ = false;
        if (LevelEditor* back = sharing->editor.get()) back->ShowFaults(std::move(faults));
      },
      [self, level] {
        ShareMadeLevel* sharing = self.get();
        if (sharing == nullptr) return;
        sharing->checking_ = false;
        // Records the level that was swept, not what the editor holds by now.
        sharing->passed_ = level;
        if (LevelEditor* back = sharing->editor.get()) back->Show();
        sharing->Copy(level);
      }));
}

void ShareMadeLevel::Copy(const MadeLevel& level) {
  LevelEditor* shown = editor.get();
  Text* status = shown != nullptr ? shown->status.get() : nullptr;
  std::string code;
  try {
    code = MadeLevelShareCode(level);
  } catch (const std::length_error& error) {
    engine().log().Error(std::string("the made level cannot be shared: ") + error.what());
    if (status != nullptr) {
      ShowText(*status, "editor.shareTooLarge", {},
               "This level is too big to share: take out some objects or keys.");
    }
    return;
  } catch (const std::exception& error) {
    engine().log().Error(std::string("the made level cannot be shared: ") + error.what());
    return;
  }
  Application& application = engine().application();
  Clipboard* clipboard = application.clipboard();
  if (clipboard == nullptr) {
    if (status != nullptr) {
      ShowText(*status, "editor.shareNoClipboard", {},
               "This system has no clipboard to copy the code to.");
    }
    return;
  }
  const std::string address = application.pageAddress();
  if (address.empty()) {
    clipboard->Write(code);
    if (status != nullptr) {
      ShowText(*status, "editor.shareCopied", {},
               "Code copied: paste it into a friend's game, under MY LEVELS.");
    }
  } else {
    clipboard->Write(PlayLink(address, code));
    if (status != nullptr) {
      ShowText(*status, "editor.shareLinkCopied", {},
               "Link copied: send it to a friend, it opens straight into your level.");
    }
  }
}

}  // namespace ts
