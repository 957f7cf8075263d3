/*
 * Shrinks a square frame by averaging each factor x factor block of pixels into one, channel by
 * channel, and hands the result to the PNG writer. A frame of the wrong shape is refused before
 * anything is written.
 */
#include "tools/render_targets/picture_file.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ts {
namespace {

constexpr int kChannels = 3;

}  // namespace

void WriteShrunkPicture(const FramePixels& frame, int size, const std::filesystem::path& picture) {
  const int frameSize = frame.width;
  // size is tested first, as the remainder would otherwise divide by zero.
  if (size <= 0 || frame.height != frameSize || frameSize % size != 0 ||
      frame.rgb.size() != static_cast<std::size_t>(frameSize) * frameSize * kChannels) {
    throw std::runtime_error("no square frame of a multiple of " + std::to_string(size) +
                             " pixels for " + picture.string());
  }
  const int factor = frameSize / size;
  const int samples = factor * factor;
  FramePixels shrunk;
  shrunk.width = size;
  shrunk.height = size;
  shrunk.rgb.resize(static_cast<std::size_t>(size) * size * kChannels);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      for (int c = 0; c < kChannels; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy) {
          const std::size_t row = static_cast<std::size_t>(y * factor + dy) * frameSize;
          for (int dx = 0; dx < factor; ++dx) {
            sum += frame.rgb[(row + static_cast<std::size_t>(x * factor + dx)) * kChannels + c];
          }
        }
        // Adding half the divisor rounds to nearest: with factor 2, a sum of 10 gives (10 + 2) / 4
        // = 3, where plain division gives 2.
        shrunk.rgb[(static_cast<std::size_t>(y) * size + x) * kChannels + c] =
            static_cast<std::uint8_t>((sum + samples / 2) / samples);
      }
    }
  }
  WritePng(picture, shrunk);  // throws FileWriteError naming the file and the reason
}

}  // namespace ts
