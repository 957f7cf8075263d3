// The whole of a file the interface or the sound reads (font, picture, WAV) as
// bytes: a regular file within the limit of its kind (platform/regular_file.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ts {

// Throws std::runtime_error with the reason alone ("cannot open: ...",
// "not a regular file"): the callers name the file.
std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& file,
                                         std::uintmax_t maxBytes);

}  // namespace ts
