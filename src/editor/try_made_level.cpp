/*
 * Switches the game between the player's level and a made one by setting or clearing the loader's
 * madeLevel and restarting. IsTrying asks the same loader, so no other state has to be kept in
 * step.
 */
#include "editor/try_made_level.h"

#include "level/build_level.h"
#include "level/game_manager.h"
#include "pictures/target_pictures.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/kit_expansion.h"
#include "platform/resources.h"
#include "platform/scene_template.h"

namespace ts {
namespace {

BuildLevel& LoaderOf(const GameManager& game) {
  auto* loader = game.gameObject().GetComponent<BuildLevel>();
  if (loader == nullptr) throw std::logic_error("the game controller has no BuildLevel");
  return *loader;
}

}  // namespace

void TryMadeLevel(GameManager& game, const nlohmann::json& gameLevel) {
  Engine& engine = game.engine();
  const std::string source = "the level made in the editor";
  // Everything that can refuse the content runs before the loader is touched, so a throw leaves
  // the present level in place.
  nlohmann::json expanded = WithKitsExpanded(gameLevel, engine.resources(), source);
  AddTargetPictures(expanded);  // the targets' own pictures, where the backend can draw them
  std::shared_ptr<const Template> level = ReadTemplate(engine, expanded, source);
  LoaderOf(game).madeLevel = std::move(level);
  game.LevelRestart();
}

void EndTry(GameManager& game) {
  BuildLevel& loader = LoaderOf(game);
  if (!loader.isPlayingMadeLevel()) return;
  // Cleared before the restart, which builds from what the loader then holds.
  loader.madeLevel.reset();
  game.LevelRestart();
}

bool IsTrying(const GameManager& game) {
  return LoaderOf(game).isPlayingMadeLevel();
}

}  // namespace ts
