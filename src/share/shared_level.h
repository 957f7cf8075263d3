// A shared level in the game: a share code read against this game's kits,
// built into a template, and handed to the level loader to play in place of
// the catalogue's level (build_level.h). Playing it leaves the profile's
// progression and records as they were (game_manager.cpp).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "share/share_code.h"

namespace ts {

class Engine;
class GameManager;
class Resources;
class Template;

// The level template's source in messages: "share code 'Bakery'".
std::string SharedLevelSource(const nlohmann::json& level);

// Accepts the kits that have a file in the game's assets.
ShareCodeChecks ChecksAgainstAssets(Resources& resources);

struct SharedLevel {
  std::shared_ptr<const Template> level;  // null when the code cannot be played
  ShareCodeFault fault = ShareCodeFault::kNone;
  std::string reason;  // English: why not, naming the share code
};

// Decodes `code` and builds its level's template (kits expanded, the
// targets' pictures drawn by the game where it can: target_pictures.h). A level
// that decodes but cannot be built (a component field it cannot read, a
// path that names no object) is refused as kUnknownField with the loader's
// message. Reads the assets only; the data folder is not touched.
SharedLevel ReadSharedLevel(Engine& engine, std::string_view code);
// The same with the reader's own checks: the game's, which also write the
// level of a made level's code (made_level_sharing.h: ChecksWithMadeLevels).
SharedLevel ReadSharedLevel(Engine& engine, std::string_view code, const ShareCodeChecks& checks);

// Rebuilds into `level` as a restart does; the next completion or skip
// returns to the level the player had reached.
void PlaySharedLevel(GameManager& game, std::shared_ptr<const Template> level);

}  // namespace ts
