#include "level/clue_display.h"

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "locale/localizer.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace ts {

void ClueDisplay::Awake() {
  if (!game) return;
  const Ref<ClueDisplay> self(this);
  const auto refresh = [self] {
    if (ClueDisplay* display = self.get()) display->Refresh();
  };
  game->events.levelReady.Listen("ClueDisplay", refresh);
  game->events.targetFound.Listen("ClueDisplay", [refresh](std::uint8_t, Vec3) { refresh(); });
}

void ClueDisplay::LateUpdate() {
  const Localizer* localizer = FindLocalizer(engine());
  if (localizer != nullptr && localizer->version() != shownLanguage_) Refresh();
  // A level that cannot be won is handed over without a word to listeners:
  // its clue (none) is taken when the new level is seen.
  const LevelManager* level = game ? game->currentLevel.get() : nullptr;
  if (level != shownLevel_.get()) Refresh();
}

bool ClueDisplay::Seeking() const {
  const GameManager* manager = game.get();
  if (manager == nullptr) return false;
  const LevelManager* level = manager->currentLevel.get();
  return level != nullptr && manager->stepIndex < manager->stepCount &&
         manager->stepIndex < level->samples.size();
}

std::string ClueDisplay::CurrentClue() const {
  if (!Seeking()) return {};
  const std::vector<TargetClue>& clues = game->currentLevel->clues;
  if (game->stepIndex >= clues.size()) return {};
  const Localizer* localizer = FindLocalizer(engine());
  const Language language = localizer != nullptr ? localizer->language() : Language::kEnglish;
  return clues[game->stepIndex].In(language);
}

void ClueDisplay::Open() {
  if (!Seeking() || !panel) return;
  panel->SetActive(true);
  Refresh();
}

void ClueDisplay::Close() {
  if (panel) panel->SetActive(false);
}

void ClueDisplay::Refresh() {
  if (const Localizer* localizer = FindLocalizer(engine())) shownLanguage_ = localizer->version();
  shownLevel_ = game ? game->currentLevel.get() : nullptr;
  const bool seeking = Seeking();
  const std::string clue = CurrentClue();
  if (line) {
    line->text = clue;
    // The line's dark strip keeps it readable on snow and sky alike; without
    // a clue there is no strip either.
    if (GameObject& strip = line->gameObject(); strip.activeSelf() == clue.empty()) {
      strip.SetActive(!clue.empty());
    }
  }
  // With nothing sought there is no picture to open, and the picture's place
  // takes no taps: they go to the scene.
  if (opener && opener->gameObject().activeSelf() != seeking)
    opener->gameObject().SetActive(seeking);
  if (!panel || !panel->activeSelf()) return;
  // A new level with nothing to find leaves nothing to look at.
  if (!seeking) {
    Close();
    return;
  }
  if (picture) picture->sprite = game->currentLevel->samples[game->stepIndex];
  if (text) text->text = clue;
}

}  // namespace ts
