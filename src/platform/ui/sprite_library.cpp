/*
 * Turns sprite paths into ids, which are indexes into images_, and decodes each PNG to pixels on
 * its first Find. ReleasePixels drops the pixels but keeps path and size, from which Reread can
 * load them again. Adopt enters a picture that has a size but no pixels.
 */
#include "platform/ui/sprite_library.h"

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/regular_file.h"
#include "platform/ui/file_bytes.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace ts {
namespace {

// Pictures larger than this on a side are refused rather than decoded: no
// UI picture needs them and a broken header could claim anything.
constexpr int kMaxSide = 8192;

SpriteImage Decode(const std::filesystem::path& file) {
  const std::vector<unsigned char> bytes = ReadFileBytes(file, file_limits::kImageFile);
  // stb_image takes the length as an int, so a larger count has to stop here, before the cast
  // below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::runtime_error("not a PNG picture (empty or too large)");
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  const int size = static_cast<int>(bytes.size());
  // Reads the header without decoding, so an oversized claim is refused before its pixels are
  // allocated.
  if (stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) == 0) {
    throw std::runtime_error(std::string("not a PNG picture (") + stbi_failure_reason() + ")");
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    throw std::runtime_error("picture of " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels is too large");
  }
  // The 4 asks for four bytes a pixel whatever the file holds: a 2x3 picture gives 24 bytes.
  // `channels` still reports the file's own count.
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
  if (decoded == nullptr) {
    throw std::runtime_error(std::string("cannot decode the PNG (") + stbi_failure_reason() + ")");
  }
  SpriteImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(decoded);
  return image;
}

}  // namespace

int SpriteLibrary::Find(Engine& engine, std::string_view path) {
  if (auto it = ids_.find(path); it != ids_.end()) return it->second;
  int id = kNone;
  // Stays empty when FileOf throws, and the warning then leaves the location out.
  std::string file;
  try {
    const std::filesystem::path location = engine.resources().FileOf(path, ".png");
    file = location.string();
    SpriteImage image = Decode(location);
    image.path = std::string(path);
    id = static_cast<int>(images_.size());
    images_.push_back(std::move(image));
  } catch (const std::exception& error) {
    engine.log().Warning("sprite '" + std::string(path) + "'" +
                         (file.empty() ? "" : " (" + file + ")") + ": " + error.what() +
                         "; showing the image's colour instead");
  }
  // A failure is stored as kNone too, so a missing picture is tried and warned about once, not at
  // every Find.
  ids_.emplace(std::string(path), id);
  return id;
}

int SpriteLibrary::Adopt(std::string_view path, int width, int height) {
  auto it = ids_.find(path);
  if (it == ids_.end()) it = ids_.emplace(std::string(path), kNone).first;
  // A path that already has a picture keeps its id and is overwritten in place; one that is new or
  // failed in Find gets a fresh slot.
  if (it->second == kNone) {
    it->second = static_cast<int>(images_.size());
    images_.emplace_back();
  }
  SpriteImage& image = images_[static_cast<std::size_t>(it->second)];
  image.path = std::string(path);
  image.width = width;
  image.height = height;
  // Swapping with an empty vector hands the storage to a temporary that frees it; clear() would
  // keep the capacity.
  std::vector<std::uint8_t>().swap(image.pixels);
  image.drawn = true;
  return it->second;
}

bool SpriteLibrary::Reread(Engine& engine, int id) {
  SpriteImage& image = images_.at(static_cast<std::size_t>(id));
  if (image.drawn) return false;  // nothing to read: its texture was all there was
  try {
    SpriteImage again = Decode(engine.resources().FileOf(image.path, ".png"));
    // Width and height stay as first read, so the new pixels must fit them: a 64x64 picture now
    // saved as 128x64 is refused, and image.pixels is left untouched.
    if (again.width != image.width || again.height != image.height) {
      throw std::runtime_error("its size changed while the game ran");
    }
    image.pixels = std::move(again.pixels);
    return true;
  } catch (const std::exception& error) {
    engine.log().Warning("sprite '" + image.path + "': " + error.what() +
                         "; showing the image's colour instead");
    return false;
  }
}

void SpriteLibrary::ReleasePixels(int id) {
  std::vector<std::uint8_t>().swap(images_.at(static_cast<std::size_t>(id)).pixels);
}

}  // namespace ts
