// PictureLook: how every target picture looks, the shipped levels' (drawn by
// timeseek_render_targets) and a made or shared level's (drawn by the game
// itself) alike, so that the two kinds sit side by side on the console.
#pragma once

#include "platform/math.h"

namespace ts::picture_look {

// The picture's side in pixels, as the console's Sample shows it on a
// 1920-pixel screen (260 canvas units).
inline constexpr int kPictureSize = 256;
// The share of the picture the target spans, across its wider side.
inline constexpr float kFill = 0.8f;
// A warm off-white card, which reads on the dark console.
inline constexpr Vec4 kCardColor{0.96f, 0.93f, 0.86f, 1.0f};
// A thin dark contour (drawn as the target's outline), so that pale targets
// do not melt into the card: one picture pixel wide, that many rendered
// pixels times the supersampling.
inline constexpr Vec4 kInkColor{0.16f, 0.13f, 0.12f, 1.0f};
inline constexpr float kInkPicturePixels = 1.0f;

}  // namespace ts::picture_look
