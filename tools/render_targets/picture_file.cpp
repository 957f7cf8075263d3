#include "tools/render_targets/picture_file.h"

#include <cstddef>
#include <stdexcept>
#include <string>

// The writer's code is in the desktop backend (its screenshots).
#include <stb/stb_image_write.h>

namespace ts {
namespace {

constexpr int kChannels = 3;

}  // namespace

void WriteShrunkPicture(const std::vector<std::uint8_t>& frame, int frameSize, int size,
                        const std::filesystem::path& picture) {
  if (size <= 0 || frameSize % size != 0 ||
      frame.size() != static_cast<std::size_t>(frameSize) * frameSize * kChannels) {
    throw std::runtime_error("no frame of " + std::to_string(frameSize) + " x " +
                             std::to_string(frameSize) + " pixels for " + picture.string());
  }
  const int factor = frameSize / size;
  const int samples = factor * factor;
  std::vector<std::uint8_t> shrunk(static_cast<std::size_t>(size) * size * kChannels);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      for (int c = 0; c < kChannels; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy) {
          const std::size_t row = static_cast<std::size_t>(y * factor + dy) * frameSize;
          for (int dx = 0; dx < factor; ++dx) {
            sum += frame[(row + static_cast<std::size_t>(x * factor + dx)) * kChannels + c];
          }
        }
        shrunk[(static_cast<std::size_t>(y) * size + x) * kChannels + c] =
            static_cast<std::uint8_t>((sum + samples / 2) / samples);
      }
    }
  }
  if (stbi_write_png(picture.string().c_str(), size, size, kChannels, shrunk.data(),
                     size * kChannels) == 0) {
    throw std::runtime_error("cannot write " + picture.string());
  }
}

}  // namespace ts
