// --level: which catalogue entry a name or a number from 1 means.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "level/level_data.h"

namespace ts {

// The entry's index, or a message saying why `choice` names no level.
std::variant<std::uint16_t, std::string> ChooseLevel(const LevelData& catalogue,
                                                     const std::string& choice);

}  // namespace ts
