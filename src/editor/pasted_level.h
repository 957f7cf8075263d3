// ReadPastedLevel: what the player pasted under MY LEVELS, read as a level to
// edit. The text is a bare share code or a whole link (made_level_sharing.h:
// CodeInPasted); it is decoded with every check of a share code against the
// game's kits, and must carry an editor's document (a shipped level's code
// plays, but holds nothing to edit). Anything else is refused with the text
// the player reads, and nothing is written anywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/made_level.h"
#include "editor/made_level_faults.h"
#include "share/share_code.h"

namespace ts {

struct PastedLevel {
  std::optional<MadeLevel> level;
  FaultNotice refusal;  // without a level: what the player reads
  std::string reason;   // without a level: English for the log, naming the code
};

PastedLevel ReadPastedLevel(std::string_view pasted, const ShareCodeChecks& checks);

}  // namespace ts
