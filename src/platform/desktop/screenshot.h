// Screenshots: the current OpenGL read buffer (the back buffer until it is
// swapped) read into memory or written to a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace ts {

// RGB pixels, rows bottom up like the screen's coordinates.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  // The colour at a screen pixel (origin bottom left), each channel 0..1;
  // black outside the frame.
  Vec3 At(int x, int y) const;
};

// Reads width x height pixels from the bottom left of the read buffer;
// nothing if the size is empty or OpenGL refuses.
std::optional<FramePixels> ReadFramebuffer(int width, int height);
// The pixels top row first as the bytes of an RGB PNG file; empty for a frame
// without pixels.
std::string EncodePng(const FramePixels& frame);
// Writes that PNG whole in place of `file` (ReplaceFile): a failure throws
// FileWriteError naming the file and the reason, and leaves no partial file.
void WritePng(const std::filesystem::path& file, const FramePixels& frame);

}  // namespace ts
