#include "level/ending_screen.h"

#include <string>

#include "level/game_manager.h"
#include "locale/localized_text.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "profile/player_setting.h"

namespace ts {

void EndingScreen::Awake() {
  if (!game) return;
  const Ref<EndingScreen> self(this);
  game->events.levelReady.Listen("EndingScreen", [self] {
    EndingScreen* screen = self.get();
    if (screen == nullptr) return;
    // Gone on without the result panel's Next: the screen still shows, once.
    if (screen->due_) screen->ShowIfDue();
    const auto* profile = screen->game->gameObject().GetComponent<PlayerSetting>();
    if (profile == nullptr) return;
    screen->randomBefore_ = profile->isRandom;
    screen->replay_ = profile->replayLevel.has_value();
  });
  game->events.levelCompleted.Listen("EndingScreen", [self] {
    EndingScreen* screen = self.get();
    if (screen == nullptr) return;
    auto* profile = screen->game->gameObject().GetComponent<PlayerSetting>();
    if (profile == nullptr || screen->replay_ || screen->randomBefore_ || !profile->isRandom) {
      return;
    }
    screen->due_ = !profile->EndingSeen();
  });
}

bool EndingScreen::ShowIfDue() {
  if (!due_ || !panel) return false;
  due_ = false;
  Show();
  return true;
}

void EndingScreen::Show() {
  if (auto* profile = game ? game->gameObject().GetComponent<PlayerSetting>() : nullptr) {
    profile->SaveEndingSeen();
  }
  if (levels) {
    const std::string count = std::to_string(PlayerSetting::kRandomLevelCount);
    ShowText(*levels, "ending.levels", {count}, "ALL " + count + " LEVELS DONE");
  }
  panel->SetActive(true);
  if (auto* group = panel->GetComponent<CanvasGroup>()) {
    group->alpha = 0.0f;
    group->interactable = true;
    FadeAlpha(*group, 1.0f, fadeSeconds);
  }
}

void EndingScreen::PlayOn() {
  if (!shown()) return;
  panel->SetActive(false);
  // From the result panel the game plays on into the levels drawn at random;
  // over a level already in play the screen only closes.
  if (game && !game->isPlaying) game->LevelRestart();
}

}  // namespace ts
