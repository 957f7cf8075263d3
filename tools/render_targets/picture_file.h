// PictureFile: the finished target picture. The photographer renders a frame
// several times larger than the picture; this averages it down (which smooths
// the edges) and writes it as an RGB PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ts {

// `frame`: frameSize x frameSize RGB pixels, rows top down; frameSize a whole
// multiple of `size`. Writes it shrunk to size x size to `picture`. Throws
// std::runtime_error naming the file that cannot be written.
void WriteShrunkPicture(const std::vector<std::uint8_t>& frame, int frameSize, int size,
                        const std::filesystem::path& picture);

}  // namespace ts
