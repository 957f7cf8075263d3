// Kit placements in template files (levels, scenes and kits themselves).
//
// An object with "kit" stands for that kit's parts (kit.h):
//   { "kit": "Person", "name": "Baker", "position": [2, 0, 1], "rotation": [0, 180, 0],
//     "colors": {"shirt": [1, 1, 1, 1]},             // this placement's slot colours
//     "pose": "sit",                                 // one of the kit's poses
//     "parts": {"ArmR": {"rotation": [0, 0, 150]}},  // part overrides, after the pose
//     "tag": "Marker", "components": [...], "children": [...] }
// It becomes a plain object with the placement's own keys. The kit's parts
// come first among its children, then its own; the kit's components come
// before its own. "name" defaults to the kit's name. Paths in the file then
// reach the parts like any object, so a track can move "Crowd/Baker/ArmL".
//
// A placement inside a kit may give its colours as slot names of the kit
// that places it, and reaches parts of the kits it places by path in its
// poses ("Rider/ArmL"). A kit may not place itself, directly or not.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace ts {

class KitLibrary;
class Resources;

inline constexpr int kMaxKitNesting = 8;  // kits placed inside kits, counting the outermost
inline constexpr std::size_t kMaxKitParts = 100000;  // objects that the placements of one file add

// Replaces every placement in `document`, a template file's content, by a
// plain object with the kit's parts. A file without placements is left as it
// is. Throws AssetError naming `source`, the object's path, the kit and the
// reason.
void ExpandKits(nlohmann::json& document, KitLibrary& kits, const std::string& source);

// The same with the kits that `resources` reads, for the template loader.
nlohmann::json WithKitsExpanded(nlohmann::json document, Resources& resources,
                                const std::string& source);

}  // namespace ts
