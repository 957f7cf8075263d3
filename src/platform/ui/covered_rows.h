// RowsLeftShown: which rows of the screen the interface leaves to the scene.
//
// The game's interface covers the top and the bottom of a phone's screen
// with opaque bands (the level's title and buttons, the slider, the banner),
// a quarter of the screen or more, and a full-screen panel covers all of it.
// Drawing the 3D scene under them is work the player never sees, so the
// scene renderer draws only the rows between the bands. Only flat quads of
// full opacity that span the screen's whole width count, stacked from an
// edge without a gap: a picture or a glyph may let the scene through.
//
// No OpenGL here.
#pragma once

#include <vector>

#include "platform/backend.h"
#include "platform/ui/ui_quad.h"

namespace ts {

// Rows of a target, counted from its bottom: [first, first + count).
struct PixelRows {
  int first = 0;
  int count = 0;
  bool operator==(const PixelRows&) const = default;
};

// The rows of a target of `pixels` that `quads` (screen pixels, origin bottom
// left) do not cover; count 0 when they cover it all.
PixelRows RowsLeftShown(const std::vector<UiQuad>& quads, ScreenSize pixels);

}  // namespace ts
