// Sharing a made level: what its share code carries and the level read back
// from it. SHARE (share_made_level.h) copies MadeLevelShareCode(level);
// PASTE (paste_made_level.h) opens the made level a pasted code carries
// under a fresh id of the data folder (MadeLevelsFolder::FreshId).
//
// Why the code carries the editor's document alone: it says everything the
// level file says (the file is written from it, level_writer.h) and codes
// in about half the characters the file does, a third of what the two
// together did, and it is what PASTE needs to open the level as its maker
// left it (keys, target order, clues). A code's version byte
// marks it as a document (share_code.h), and a reader that plays it writes
// the level file TRY IT plays from it (ChecksWithMadeLevels) and then
// checks that file as it checks a shipped level's, so `timeseek --play`, a
// page's ?play= and PASTE play and open it as before. A level of 300 kits
// codes in under 4,000 characters, short enough for a link
// (bench/README.md).
//
// Codes made before carry the level file with the document on its root
// (MadeLevelSource); they still play as files and PASTE still opens their
// document (MadeLevelCarriedBy).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "editor/level_writer.h"
#include "editor/made_level.h"
#include "share/share_code.h"

namespace ts {

class Resources;

// Compact JSON, the same for the same level.
std::string SharedText(const MadeLevel& level);
// Text from outside the game: throws MadeLevelError saying what is wrong
// with it, for text that is not JSON, too long or not a made level.
MadeLevel LevelFromShared(std::string_view text);
// The same for a document already parsed (the one a level file carries).
MadeLevel LevelFromSharedDocument(const nlohmann::json& document);

// The level file a shared `level` plays as: the one TRY IT plays. Throws
// MadeLevelError for a kit that is not there.
nlohmann::json SharedGameLevel(const MadeLevel& level, const KitShapes& shapes);
// The code SHARE copies: the document alone. Throws std::length_error for a
// level too large for a code.
std::string MadeLevelShareCode(const MadeLevel& level);

// The level file a made level's code plays as (ShareCodeChecks::
// levelOfDocument): the document read as a level from outside the game, its
// kits checked against `checks`, then written with `shapes`. A damaged
// document is refused as kDamaged, a kit the game lacks as kUnknownKit, each
// with a reason naming the field or object.
ShareCodeResult GameLevelOfDocument(const nlohmann::json& document, const ShareCodeChecks& checks,
                                    const KitShapes& shapes);
// The checks of a code read for play or PASTE: the assets' kits, and the
// editor's writer for made levels' codes (over the assets' kit shapes).
ShareCodeChecks ChecksWithMadeLevels(Resources& resources);

// The made level a decoded code carries: the document of a made level's
// code, or the one on the root of a level file coded before (nothing for a
// file that carries none: the code of a shipped level). Throws
// MadeLevelError for a document that is damaged, or carried twice.
std::optional<MadeLevel> MadeLevelCarriedBy(const ShareCodeResult& decoded);
std::optional<MadeLevel> MadeLevelCarriedBy(const nlohmann::json& gameLevel);

// The code in what the player pasted: a bare code, or a link, whose code is
// what follows "play=" up to the next '&' or '#'. Spaces and line ends round
// it go.
std::string_view CodeInPasted(std::string_view pasted);
// The link that opens `code` straight into play on the page at `pageAddress`.
std::string PlayLink(std::string_view pageAddress, std::string_view code);

}  // namespace ts
