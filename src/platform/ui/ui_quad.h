// UiQuad: one rectangle of the screen-space overlay, in the order drawn.
#pragma once

#include <cstdint>

#include "platform/math.h"
#include "platform/ui/rect_transform.h"

namespace ts {

class GameObject;

enum class UiQuadKind : std::uint8_t {
  kSolid,    // flat colour
  kSprite,   // a SpriteLibrary picture tinted by the colour
  kGlyph,    // a distance-field glyph from a font atlas page, in the colour
  kSparkle,  // a soft four-pointed star of light, drawn without a texture
};

struct UiQuad {
  UiQuadKind kind = UiQuadKind::kSolid;
  Rect rect;  // screen pixels, origin bottom left
  // Texture coordinates at the rectangle's top left and bottom right corners
  // (texture rows run top down).
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{1.0f};
  int texture = -1;                    // kSprite: the SpriteLibrary id; kGlyph: the atlas page
  Vec4 color{1.0f};                    // final colour, straight alpha
  const GameObject* source = nullptr;  // the object whose component it shows
};

}  // namespace ts
