// Sharing a made level: what its share code carries and the level read back
// from it. SHARE (share_made_level.h) copies MadeLevelShareCode(level);
// PASTE (paste_made_level.h) opens the made level a pasted code carries
// under a fresh id of the data folder (MadeLevelsFolder::FreshId).
//
// Why the code carries the level file and the document both: the level file
// is the one TRY IT plays (level_writer.h), so `timeseek --play`, a page's
// ?play= and any game that reads share codes play a made level exactly as
// they play a shipped one, through the decoder's checks of a level, with no
// step of their own. The editor's document rides on the file's root
// (MadeLevelSource), so that PASTE opens the level as its maker left it
// (keys, target order, clues), which the level file alone no longer says.
// The code is longer by the document, about two fifths, and still short: a
// level of a hundred kits codes in about 4,600 characters (bench/README.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "editor/level_writer.h"
#include "editor/made_level.h"

namespace ts {

// Compact JSON, the same for the same level.
std::string SharedText(const MadeLevel& level);
// Text from outside the game: throws MadeLevelError saying what is wrong
// with it, for text that is not JSON, too long or not a made level.
MadeLevel LevelFromShared(std::string_view text);
// The same for a document already parsed (the one a level file carries).
MadeLevel LevelFromSharedDocument(const nlohmann::json& document);

// The level file a share code of `level` holds: the one TRY IT plays, with
// the document on its root. Throws MadeLevelError for a kit that is not there.
nlohmann::json SharedGameLevel(const MadeLevel& level, const KitShapes& shapes);
std::string MadeLevelShareCode(const MadeLevel& level, const KitShapes& shapes);

// The made level a decoded level file carries; nothing for a file that
// carries none (the code of a shipped level). Throws MadeLevelError for a
// document that is damaged, or carried twice.
std::optional<MadeLevel> MadeLevelCarriedBy(const nlohmann::json& gameLevel);

// The code in what the player pasted: a bare code, or a link, whose code is
// what follows "play=" up to the next '&' or '#'. Spaces and line ends round
// it go.
std::string_view CodeInPasted(std::string_view pasted);
// The link that opens `code` straight into play on the page at `pageAddress`.
std::string PlayLink(std::string_view pageAddress, std::string_view code);

}  // namespace ts
