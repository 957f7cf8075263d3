// Linux: the executable's place from the kernel's link to it (/proc/self/exe),
// behind ExecutableFolder (platform/executable_folder.h). The link is a
// parameter so that a test can hand in one that cannot be read.
#pragma once

#include <filesystem>

namespace ts {

// What every process can read for its own executable.
inline constexpr const char* kOwnExecutableLink = "/proc/self/exe";

// The folder of the file `link` points to. Throws std::runtime_error naming
// `link` and the reason when it cannot be read (missing, not a link).
std::filesystem::path FolderOfLinkedFile(const std::filesystem::path& link);

}  // namespace ts
