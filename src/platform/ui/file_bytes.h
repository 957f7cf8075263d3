// The whole of a file the interface reads (font, picture) as bytes.
#pragma once

#include <filesystem>
#include <vector>

namespace ts {

// Throws std::runtime_error with the reason ("cannot open: ...").
std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& file);

}  // namespace ts
