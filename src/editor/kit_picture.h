// The picture of a kit, as the editor's shelf and a made level's target
// pictures show it: "Images/Editor/Kits/<Kit>", drawn by timeseek_render_kits
// (tools/render_targets) and committed with the assets.
#pragma once

#include <string>
#include <string_view>

namespace ts {

inline std::string KitPicture(std::string_view kit) {
  return "Images/Editor/Kits/" + std::string(kit);
}

}  // namespace ts
