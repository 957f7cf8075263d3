// LevelsScreen: the levels of the catalogue, each with its number and name,
// the player's best time and stars, and whether it is reached yet. A tap on
// a reached level plays it (GameManager::Replay): a completed one is played
// again and leaves the progression alone.
//
// The scene gives one entry (`tile`, kept inactive: an Image and a Button
// with the Texts "Name" and "Best" below it); the screen makes one copy per
// level inside `grid`, `columns` to a row, the first at the grid's top left.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/rect_transform.h"

namespace ts {

class GameObject;
class PlayerSetting;

class LevelsScreen final : public Component {
 public:
  static constexpr std::string_view kTypeName = "LevelsScreen";

  Ref<GameObject> tile;
  Ref<RectTransform> grid;
  Ref<GameObject> menu;  // the screen this one opens from, closed too when a level is chosen
  int columns = 3;
  Vec2 tileSize{270.0f, 128.0f};  // canvas units
  Vec2 spacing{14.0f, 12.0f};
  Vec4 lockedColor{0.2f, 0.2f, 0.26f, 1.0f};

  // Shows the screen with every entry as the profile has it now.
  void Show();
  void Hide();
  // The entry of `level` was tapped.
  void Play(std::uint16_t level);

  void LateUpdate() override;

  // An entry's lower line: the best time and stars, or what the level awaits.
  static std::string BestLine(bool reached, bool completed, std::int32_t seconds,
                              std::uint8_t stars, std::string_view play, std::string_view locked);

  static void Reflect(TypeBuilder<LevelsScreen>& type) {
    type.Field("tile", &LevelsScreen::tile)
        .Field("grid", &LevelsScreen::grid)
        .Field("menu", &LevelsScreen::menu)
        .Field("columns", &LevelsScreen::columns)
        .Field("tileSize", &LevelsScreen::tileSize)
        .Field("spacing", &LevelsScreen::spacing)
        .Field("lockedColor", &LevelsScreen::lockedColor)
        .Operation("Show", &LevelsScreen::Show)
        .Operation("Hide", &LevelsScreen::Hide);
  }

 private:
  void MakeEntries(std::size_t count);
  void Refresh();

  std::vector<Ref<GameObject>> entries_;
  Vec4 reachedColor_{0.0f};
  std::uint32_t shownLanguage_ = std::numeric_limits<std::uint32_t>::max();  // none yet
};

}  // namespace ts
