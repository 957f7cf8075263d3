// ParseDataJson: the text of one of the game's data files (a level, a scene,
// the catalogue, the settings) as JSON.
//
// The JSON text is refused when it nests deeper than any data file of the
// game can, while it is parsed: a damaged or hostile file of a few megabytes
// could otherwise nest a million levels, and everything that walks the parsed
// value afterwards (copies, comparisons, the readers) recurses.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ts {

// The most arrays and objects one array or object of a data file may sit in.
// A template file nests an object two levels below its parent (the parent's
// "children" array, then the object), a scene file adds two for "roots", and
// a component's fields go up to six below their object (a timeline's keys).
// The game's own files go 13 deep.
inline constexpr int kDeepestDataJson = 136;

// Throws AssetError naming `source` for text that is not JSON, for numbers
// out of range and for nesting past kDeepestDataJson.
nlohmann::json ParseDataJson(std::string_view text, const std::string& source);

}  // namespace ts
