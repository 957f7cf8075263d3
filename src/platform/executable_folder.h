// The folder the running executable lives in, for what an installed game
// keeps beside it (its assets under the install prefix). Each build links its
// own implementation: Linux reads the kernel's link to the executable; a
// browser page has no executable file, and says so.
#pragma once

#include <filesystem>

namespace ts {

// The folder of this executable, links resolved. Throws std::runtime_error
// naming what was read and why it could not be (no /proc mounted, a page).
std::filesystem::path ExecutableFolder();

}  // namespace ts
