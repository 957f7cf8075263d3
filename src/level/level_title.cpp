/*
 * Keeps a label showing the number and name of the current level. LateUpdate compares the level
 * and the language version with those last shown, and has Line build the text again only when one
 * of them differs. Line finds the level by its object's name in the catalogue.
 */
#include "level/level_title.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "level/build_level.h"
#include "level/game_manager.h"
#include "level/level_data.h"
#include "level/level_manager.h"
#include "locale/localizer.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace ts {

std::string LevelTitle::Line() const {
  const LevelManager* level = game ? game->currentLevel.get() : nullptr;
  const BuildLevel* builder = engine().FindObjectOfType<BuildLevel>();
  if (level == nullptr || builder == nullptr || !builder->levelData) return {};
  const std::string& name = level->gameObject().name();
  const std::vector<Level>& levels = builder->levelData->levelList;
  const auto found = std::find_if(levels.begin(), levels.end(),
                                  [&](const Level& entry) { return entry.name == name; });
  if (found == levels.end()) return {};
  // The index counts from 0, the player from 1: the third catalogue entry, "Harbour", reads "3.
  // Harbour" when there is no translation.
  const std::string number = std::to_string(found - levels.begin() + 1);
  const Localizer* localizer = FindLocalizer(engine());
  std::string title = name;
  if (localizer != nullptr) {
    if (std::optional<std::string> text = localizer->Text("level." + name)) title = *text;
    const std::vector<std::string> arguments{number, title};
    if (std::optional<std::string> line = localizer->Text("levels.playing", arguments)) {
      return *line;
    }
  }
  return number + ". " + title;
}

void LevelTitle::LateUpdate() {
  if (!label) return;
  const Localizer* localizer = FindLocalizer(engine());
  const std::uint32_t language = localizer != nullptr ? localizer->version() : 0;
  const LevelManager* level = game ? game->currentLevel.get() : nullptr;
  // shown_ forces the first pass: with no level and no localizer, the values to compare equal the
  // fields' initial ones.
  if (shown_ && level == shownLevel_.get() && language == shownLanguage_) return;
  shown_ = true;
  shownLevel_ = game ? game->currentLevel : Ref<LevelManager>();
  shownLanguage_ = language;
  label->text = Line();
}

}  // namespace ts
