// The choices a made level picks from by name or number: the colours of the
// palette, the grounds it stands on and the backdrops (sky and light).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/math.h"

namespace ts {

struct PaletteColor {
  std::string_view name;
  Vec4 rgba;
};

// Index 0 is the kit's own colour: the placement leaves its slot as the kit has it.
inline constexpr std::size_t kPaletteSize = 8;
const std::array<PaletteColor, kPaletteSize>& Palette();

struct GroundChoice {
  std::string_view name;
  Vec4 color;
  Vec3 size;  // metres: the slab the level stands on
};

struct BackdropChoice {
  std::string_view name;
  Vec3 sky;
  Vec3 lightColor;
  Vec3 ambient;
  float lightIntensity;
  Vec3 lightRotation;  // degrees
};

const std::array<GroundChoice, 4>& Grounds();
const std::array<BackdropChoice, 3>& Backdrops();

const GroundChoice* FindGround(std::string_view name);
const BackdropChoice* FindBackdrop(std::string_view name);

}  // namespace ts
