// Trying a made level: it is built in place of the player's level and played
// as any level is (the target pictures, the taps, the record and the stars;
// the pictures drawn by the game where it can, target_pictures.h),
// and its completion or skip moves nothing on (BuildLevel::madeLevel). Ending
// the try builds the player's own level again.
#pragma once

#include <nlohmann/json.hpp>

namespace ts {

class GameManager;

// `gameLevel` is a level file's content (level_writer.h). Throws AssetError
// naming the made level for content the game cannot build.
void TryMadeLevel(GameManager& game, const nlohmann::json& gameLevel);
// Back to the player's own level; nothing when no try is under way.
void EndTry(GameManager& game);
bool IsTrying(const GameManager& game);

}  // namespace ts
