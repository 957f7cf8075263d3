// ClueDisplay: the written clue of the target now sought, in the language the
// player reads. It shows on one line under the target picture, and a tap on
// the picture opens a panel with the picture large and the clue under it in a
// larger hand. The line follows each find, each new level and each language
// switch; a level written without clues shows none, and while nothing is
// sought (a level that cannot be won) the picture is hidden and opens nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace ts {

class GameManager;
class LevelManager;

class ClueDisplay final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ClueDisplay";

  Ref<GameManager> game;
  Ref<Text> line;      // under the target picture, on a dark strip of its own
  Ref<Button> opener;  // on the target picture: opens the panel
  Ref<GameObject> panel;
  Ref<Image> picture;  // the panel's large picture
  Ref<Text> text;      // the panel's clue

  // Play is heard from the first level's hand-over on.
  void Awake() override;
  // The language may be switched at any moment: the clue follows.
  void LateUpdate() override;

  // Opens the panel on the target now sought; nothing when there is none.
  void Open();
  void Close();

  // The clue of the target now sought in the language now read; empty when
  // the level has no clues or nothing is sought.
  std::string CurrentClue() const;

  static void Reflect(TypeBuilder<ClueDisplay>& type) {
    type.Field("game", &ClueDisplay::game)
        .Field("line", &ClueDisplay::line)
        .Field("opener", &ClueDisplay::opener)
        .Field("panel", &ClueDisplay::panel)
        .Field("picture", &ClueDisplay::picture)
        .Field("text", &ClueDisplay::text)
        .Operation("Open", &ClueDisplay::Open)
        .Operation("Close", &ClueDisplay::Close);
  }

 private:
  // True while a target is sought, so that there is a picture to open.
  bool Seeking() const;
  void Refresh();

  std::uint32_t shownLanguage_ = 0;
  Ref<LevelManager> shownLevel_;  // the level the clue was taken from
};

}  // namespace ts
