// ReadRegularFile: the whole of one regular file, read with a size limit.
//
// Every file the game reads from outside (save files, levels, scenes, images,
// sounds, fonts) goes through here, so that a FIFO, a device or a link to one
// never blocks or exhausts the game, and an oversized file is refused before
// it is read. Links are followed; what they lead to must be a regular file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ts {

// Size limits for each kind of file, generous against what the game ships.
namespace file_limits {
inline constexpr std::uintmax_t kSaveFile = 1u << 20;      // 1 MiB
inline constexpr std::uintmax_t kDataFile = 16u << 20;     // level, scene, settings JSON
inline constexpr std::uintmax_t kImageFile = 32u << 20;
inline constexpr std::uintmax_t kSoundFile = 64u << 20;
inline constexpr std::uintmax_t kFontFile = 64u << 20;
}  // namespace file_limits

// A file that could not be read. `code` is the errno value for a failure of
// the system (EACCES, EIO, ENOENT...), or 0 when the file was reached but is
// refused: not a regular file, or larger than the limit. The message names
// the file and the reason.
class FileReadError : public std::runtime_error {
 public:
  FileReadError(const std::filesystem::path& file, int code, const std::string& reason);
  int code() const { return code_; }
  // The reason alone, without the file's name, for callers that name it.
  const std::string& reason() const { return reason_; }

 private:
  int code_;
  std::string reason_;
};

// Throws FileReadError.
std::string ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace ts
