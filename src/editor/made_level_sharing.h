// Sharing a made level: the text a share code carries and the level read
// back from it. The text is the made level's own document (made_level.h), so
// a pasted level opens in the editor as its maker left it; share codes
// (src/share: EncodeShareCode / DecodeShareCode) wrap and unwrap it. A SHARE
// button shows and copies EncodeShareCode(SharedText(level)); "paste a code"
// opens LevelFromShared(DecodeShareCode(code)) under a fresh id of the data
// folder (MadeLevelsFolder::FreshId) with LevelEditor::Open.
#pragma once

#include <string>
#include <string_view>

#include "editor/made_level.h"

namespace ts {

// Compact JSON, the same for the same level.
std::string SharedText(const MadeLevel& level);
// Text from outside the game: throws MadeLevelError saying what is wrong
// with it, for text that is not JSON, too long or not a made level.
MadeLevel LevelFromShared(std::string_view text);

}  // namespace ts
