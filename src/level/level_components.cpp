/*
 * Hands the registry it is given one component type after another, so that the types of level play
 * are listed in a single place. It creates no component and keeps no state of its own.
 */
#include "level/level_components.h"

#include "level/build_level.h"
#include "level/clue_display.h"
#include "level/ending_screen.h"
#include "level/game_manager.h"
#include "level/hint_ladder.h"
#include "level/level_manager.h"
#include "level/level_title.h"
#include "level/levels_screen.h"
#include "level/marker_manager.h"
#include "level/result_panel.h"

namespace ts {

void RegisterLevelComponents(ComponentRegistry& registry) {
  registry.Register<BuildLevel>();
  registry.Register<ClueDisplay>();
  registry.Register<EndingScreen>();
  registry.Register<GameManager>();
  registry.Register<HintLadder>();
  registry.Register<LevelManager>();
  registry.Register<MarkerManager>();
  // Has no header of its own: it is declared beside MarkerManager in marker_manager.h.
  registry.Register<MatchNumber>();
  registry.Register<LevelsScreen>();
  registry.Register<LevelTitle>();
  registry.Register<ResultPanel>();
}

}  // namespace ts
