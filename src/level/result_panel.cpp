#include "level/result_panel.h"

#include "level/ending_screen.h"
#include "level/game_manager.h"
#include "locale/localized_text.h"
#include "platform/engine.h"
#include "profile/player_setting.h"

namespace ts {

void ResultPanel::Awake() {
  if (!game) return;
  const Ref<ResultPanel> self(this);
  game->events.levelReady.Listen("ResultPanel", [self] {
    if (ResultPanel* panel = self.get()) panel->NoteLevel();
  });
  game->events.levelCompleted.Listen("ResultPanel", [self] {
    if (ResultPanel* panel = self.get()) panel->ShowBest();
  });
}

void ResultPanel::NoteLevel() {
  auto* profile = game->gameObject().GetComponent<PlayerSetting>();
  if (profile == nullptr) return;
  level_ = profile->replayLevel.value_or(profile->levelNum);
  previousBest_ = profile->RecordOf(level_).bestSeconds;
}

void ResultPanel::ShowBest() {
  auto* profile = game->gameObject().GetComponent<PlayerSetting>();
  if (profile == nullptr || !best) return;
  const LevelRecord& record = profile->RecordOf(level_);
  // The first completion is a best too; so is any completion while "records"
  // cannot be read (no best is known).
  if (!previousBest_ || !record.bestSeconds || *record.bestSeconds < *previousBest_) {
    ShowText(*best, "result.new_best", {}, "NEW BEST!");
    return;
  }
  const std::string time = GameManager::FormatRecord(static_cast<float>(*record.bestSeconds));
  ShowText(*best, "result.best", {time}, "BEST " + time);
}

void ResultPanel::Next() {
  if (!game) return;
  if (ending && ending->ShowIfDue()) return;
  game->LevelRestart();
}

}  // namespace ts
