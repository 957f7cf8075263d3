// Levels and hand-made codes for the share code tests.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "share/share_code.h"

namespace ts::testing {

// The text of assets/Level/<name>.json as shipped.
std::string ShippedLevelText(const std::string& name);
// A level of two boxes, one of them the target, with a short timeline.
nlohmann::json SmallLevel();
std::string SmallLevelText();
// A code written by hand: `version`, the CRC-32 of the payload, then
// `structure` deflated with version 1's dictionary and `numbers` deflated,
// with `trailing` bytes after them.
std::string CodeOf(std::uint8_t version, const std::string& structure,
                   const std::string& numbers = {}, std::string_view trailing = {});
// The same for a whole level, its numbers split out as the game does.
std::string CodeOfLevel(std::uint8_t version, const nlohmann::json& level);
// Checks that know only these kits.
ShareCodeChecks ChecksWithKits(std::initializer_list<const char*> kits);

}  // namespace ts::testing
