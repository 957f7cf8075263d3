// The preset deflate dictionary of a share code's format version: the
// strings that every level file repeats (keys, component and mesh names,
// kit names and their slots), so that even a small level's first mention of
// them costs a back-reference instead of its letters; version 2's holds a
// made level's document's keys and the kits' names instead. A format
// version's dictionary never changes: a different one is a new version.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ts {

// Nothing for a version this game does not know.
std::optional<std::string_view> ShareDictionary(std::uint8_t version);

}  // namespace ts
