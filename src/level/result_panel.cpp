#include "level/result_panel.h"

#include "level/ending_screen.h"
#include "level/game_manager.h"
#include "locale/localized_text.h"
#include "platform/engine.h"
#include "profile/level_record.h"
#include "profile/player_setting.h"
#include "profile/save_service.h"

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
  // Read from the file, not through the profile: the profile reads "records"
  // when it first needs a level's record (and then deals with a damaged file),
  // which this look ahead of the completion must not bring forward.
  previousBest_.reset();
  try {
    SaveStore& store = SaveService::Of(engine());
    const std::string key = RecordTimeKey(level_);
    if (store.Contains(key, PlayerSetting::kRecordsFile)) {
      previousBest_ = store.Read<std::int32_t>(key, PlayerSetting::kRecordsFile);
    }
  } catch (const SaveError&) {
    // Damaged or unreadable: the profile reports it when it reads the file; no best is known.
  }
  if (previousBest_ && *previousBest_ < 0) previousBest_.reset();  // no completion writes one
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
