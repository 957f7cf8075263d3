// EndingScreen: the closing screen, a full-screen panel that thanks the
// player for the levels played in order and plays on into the levels drawn at
// random. It is due once, at the completion that ends the levels in order
// (the profile turns to random order with it; a replay from the levels
// screen, a skip or a later completion is none), and shows when the player
// plays on from the result panel (ResultPanel::Next). Should the game go on
// another way first (the restart key), it shows over the next level. That it
// has shown is kept in the profile ("ending" in "records") as it shows, so it
// never shows again, across launches too.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class GameManager;

class EndingScreen final : public Component {
 public:
  static constexpr std::string_view kTypeName = "EndingScreen";

  Ref<GameManager> game;
  Ref<GameObject> panel;  // carries a CanvasGroup; kept inactive until it shows
  Ref<Text> levels;       // "ALL 30 LEVELS DONE"
  float fadeSeconds = 0.6f;

  void Awake() override;

  // Shows the screen when it is due; false when it is not (nothing changes).
  bool ShowIfDue();
  // Shows it now, due or not, and keeps that it has shown.
  void Show();
  // The screen's button: closes it and plays on.
  void PlayOn();

  bool due() const { return due_; }
  bool shown() const { return panel && panel->activeSelf(); }

  static void Reflect(TypeBuilder<EndingScreen>& type) {
    type.Field("game", &EndingScreen::game)
        .Field("panel", &EndingScreen::panel)
        .Field("levels", &EndingScreen::levels)
        .Field("fadeSeconds", &EndingScreen::fadeSeconds)
        .Operation("PlayOn", &EndingScreen::PlayOn);
  }

 private:
  bool randomBefore_ = true;  // the order of the level played, as it was handed over
  bool replay_ = false;       // it is a replay from the levels screen
  bool due_ = false;
};

}  // namespace ts
