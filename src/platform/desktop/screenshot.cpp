/*
 * Turns the pixels OpenGL has drawn into tightly packed RGB bytes, and those bytes into a PNG.
 * ReadFramebuffer fills a FramePixels, EncodePng flips and compresses it in memory, and WritePng
 * hands the bytes to ReplaceFile. A failed read or encoding comes back as an empty result, which
 * WritePng turns into an exception.
 */
#include "platform/desktop/screenshot.h"

#include <algorithm>
#include <cstddef>

#include "platform/file_replacement.h"
#include "platform/gl/gl.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace ts {

Vec3 FramePixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Vec3(0.0f);
  // Three bytes a pixel and no padding between rows: in a frame 4 wide, pixel (1, 2) starts at (2
  // * 4 + 1) * 3 = 27.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                         3;
  return Vec3(rgb[at], rgb[at + 1], rgb[at + 2]) / 255.0f;
}

std::optional<FramePixels> ReadFramebuffer(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  FramePixels frame;
  frame.width = width;
  frame.height = height;
  frame.rgb.resize(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
  // OpenGL pads rows to 4 bytes by default; a row of 3 pixels (9 bytes) would then take 12 and
  // overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
  if (glGetError() != GL_NO_ERROR) return std::nullopt;
  return frame;
}

std::string EncodePng(const FramePixels& frame) {
  if (frame.width <= 0 || frame.height <= 0) return {};
  const std::size_t row = static_cast<std::size_t>(frame.width) * 3;
  // OpenGL's rows run bottom up, PNG's top down.
  const std::uint8_t* lastRow = frame.rgb.data() + row * static_cast<std::size_t>(frame.height - 1);
  std::vector<std::uint8_t> flipped(frame.rgb.size());
  for (int y = 0; y < frame.height; ++y) {
    std::copy_n(lastRow - row * static_cast<std::size_t>(y), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  std::string png;
  // Captures nothing, so that it converts to the plain function pointer stb takes; the string
  // comes in through the context.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (stbi_write_png_to_func(append, &png, frame.width, frame.height, 3, flipped.data(),
                             static_cast<int>(row)) == 0) {
    return {};
  }
  return png;
}

void WritePng(const std::filesystem::path& file, const FramePixels& frame) {
  const std::string png = EncodePng(frame);
  if (png.empty()) throw FileWriteError(file, "the frame has no pixels to encode");
  ReplaceFile(file, png);
}

}  // namespace ts
