/*
 * Holds the fixed tables of colours, grounds and backdrops, and looks up grounds and backdrops by
 * name. Each table is a constant inside its accessor and is handed out by reference, so those
 * references and the pointers from the Find functions stay valid for the whole run.
 */
#include "editor/made_level_palette.h"

#include <algorithm>

namespace ts {

const std::array<PaletteColor, kPaletteSize>& Palette() {
  // The order counts for whoever keeps a colour as an index: "red" is 1 and "black" is 7, so a row
  // put in between would shift the later ones.
  static constexpr std::array<PaletteColor, kPaletteSize> kColors{{
      {"kit", {1.0f, 1.0f, 1.0f, 1.0f}},
      {"red", {0.86f, 0.2f, 0.18f, 1.0f}},
      {"orange", {0.95f, 0.55f, 0.15f, 1.0f}},
      {"yellow", {0.97f, 0.85f, 0.25f, 1.0f}},
      {"green", {0.3f, 0.68f, 0.3f, 1.0f}},
      {"blue", {0.2f, 0.45f, 0.85f, 1.0f}},
      {"white", {0.96f, 0.96f, 0.94f, 1.0f}},
      {"black", {0.12f, 0.12f, 0.14f, 1.0f}},
  }};
  return kColors;
}

const std::array<GroundChoice, 4>& Grounds() {
  static constexpr std::array<GroundChoice, 4> kGrounds{{
      {"grass", {0.45f, 0.66f, 0.36f, 1.0f}, {24.0f, 1.0f, 24.0f}},
      {"sand", {0.9f, 0.8f, 0.56f, 1.0f}, {24.0f, 1.0f, 24.0f}},
      {"stone", {0.62f, 0.62f, 0.64f, 1.0f}, {24.0f, 1.0f, 24.0f}},
      {"snow", {0.94f, 0.96f, 0.98f, 1.0f}, {24.0f, 1.0f, 24.0f}},
  }};
  return kGrounds;
}

const std::array<BackdropChoice, 3>& Backdrops() {
  // Each row fills BackdropChoice in declared order: sky, light colour, ambient, intensity,
  // rotation. Two swapped colours would still compile.
  static constexpr std::array<BackdropChoice, 3> kBackdrops{{
      {"day",
       {0.55f, 0.78f, 0.98f},
       {1.0f, 0.97f, 0.92f},
       {0.36f, 0.36f, 0.38f},
       0.7f,
       {50.0f, -30.0f, 0.0f}},
      {"dusk",
       {0.95f, 0.6f, 0.45f},
       {1.0f, 0.7f, 0.5f},
       {0.34f, 0.3f, 0.36f},
       0.55f,
       {20.0f, -60.0f, 0.0f}},
      {"night",
       {0.08f, 0.1f, 0.22f},
       {0.6f, 0.68f, 0.95f},
       {0.22f, 0.22f, 0.3f},
       0.35f,
       {60.0f, 30.0f, 0.0f}},
  }};
  return kBackdrops;
}

// The match is exact, capitals included: "sand" gives the second ground, "Sand" gives nullptr.
const GroundChoice* FindGround(std::string_view name) {
  const auto& grounds = Grounds();
  const auto it = std::find_if(grounds.begin(), grounds.end(),
                               [&](const GroundChoice& ground) { return ground.name == name; });
  return it == grounds.end() ? nullptr : &*it;
}

const BackdropChoice* FindBackdrop(std::string_view name) {
  const auto& backdrops = Backdrops();
  const auto it =
      std::find_if(backdrops.begin(), backdrops.end(),
                   [&](const BackdropChoice& backdrop) { return backdrop.name == name; });
  return it == backdrops.end() ? nullptr : &*it;
}

}  // namespace ts
