// PictureFile: the finished target picture. The photographer renders a frame
// several times larger than the picture; this averages it down (which smooths
// the edges) and writes it as an RGB PNG.
#pragma once

#include <filesystem>

#include "platform/desktop/screenshot.h"

namespace ts {

// `frame`: a square frame whose side is a whole multiple of `size`. Writes it
// shrunk to size x size to `picture`. Throws std::runtime_error naming the
// file that cannot be written.
void WriteShrunkPicture(const FramePixels& frame, int size, const std::filesystem::path& picture);

}  // namespace ts
