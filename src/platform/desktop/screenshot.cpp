#include "platform/desktop/screenshot.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace ts {

bool WriteFramebufferPng(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // OpenGL's rows run bottom up, PNG's top down.
  std::vector<unsigned char> flipped(pixels.size());
  for (int y = 0; y < height; ++y) {
    const auto from =
        pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
    std::copy(from, from + static_cast<std::ptrdiff_t>(row),
              flipped.begin() +
                  static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
  }
  return stbi_write_png(file.string().c_str(), width, height, 3, flipped.data(),
                        static_cast<int>(row)) != 0;
}

}  // namespace ts
