// ReplaceFile: a file written whole or not at all.
//
// The bytes go to a new file beside the target (the same folder, so the same
// file system), are flushed to the disk and only then moved over the target
// in one step, and the folder is flushed. A full disk, a quota or a folder that cannot be written fails
// with the reason, and leaves the target as it was (or absent) and no
// half-written file behind, under either name.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ts {

// A file that could not be written. The message names the file and the
// reason the system gave; reason() is the reason alone.
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(const std::filesystem::path& file, const std::string& reason);
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// Throws FileWriteError.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ts
