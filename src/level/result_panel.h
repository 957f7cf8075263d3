// ResultPanel: what the result panel says besides the time and the stars that
// GameManager gives it: the player's best time on the level ("BEST 00:42", or
// "NEW BEST!" when this completion set it), and its Next button. Next plays
// on as the panel always has (GameManager::LevelRestart after a completion
// builds the next level), unless the closing screen is due: then that shows
// first, and its own button plays on.
//
// The level's name (LevelTitle), the hints taken (HintLadder) and the empty
// places of lost stars (images under the stars) are the scene's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "level/ending_screen.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class GameManager;

class ResultPanel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ResultPanel";

  Ref<GameManager> game;
  Ref<Text> best;
  Ref<EndingScreen> ending;

  // Play is heard from the first level's hand-over on.
  void Awake() override;

  // The Next button.
  void Next();

  static void Reflect(TypeBuilder<ResultPanel>& type) {
    type.Field("game", &ResultPanel::game)
        .Field("best", &ResultPanel::best)
        .Field("ending", &ResultPanel::ending)
        .Operation("Next", &ResultPanel::Next);
  }

 private:
  void NoteLevel();
  void ShowBest();

  std::uint16_t level_ = 0;                   // catalogue index of the level played
  std::optional<std::int32_t> previousBest_;  // its best before this play
};

}  // namespace ts
