// TargetPictures: on the root of a level that has no pictures drawn for it
// (one made in the editor or opened from a share code). When the level
// starts, before it is handed over to play, the game photographs each of its
// targets the way the shipped levels' pictures are drawn (target_staging.h:
// the same framing, card and ink, the target's own colour, pose and moment)
// and the level shows those pictures in place of the kits' shelf pictures,
// which cannot tell a red copy of a kit from a blue one. A backend that draws
// nothing (headless) keeps the pictures the level came with.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"

namespace ts {

class TargetPictures final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TargetPictures";
  // Rendered pixels per picture pixel: edges smoothed as the shipped
  // pictures' are, at a quarter of the cost of their four.
  static constexpr int kSupersampling = 2;

  void Start() override;

  // The moment target `index` is photographed at, from the level's find
  // windows (LevelManager::findTimes): the middle of its first window (a
  // made level's windows are the spans its target is shown), else the start
  // of the timeline.
  static double MomentOf(const std::vector<std::vector<Vec2>>& findTimes, std::size_t index);
  // The sprite a target's picture is shown as.
  static std::string SpriteOf(std::size_t index);

  static void Reflect(TypeBuilder<TargetPictures>&) {}
};

// Puts the component on a level file's root (once).
void AddTargetPictures(nlohmann::json& level);

}  // namespace ts
