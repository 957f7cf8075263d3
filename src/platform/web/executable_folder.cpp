#include "platform/executable_folder.h"

#include <stdexcept>

namespace ts {

std::filesystem::path ExecutableFolder() {
  // The page's game is a script and a module the browser fetched, not a file
  // in the file system it sees; its assets are at /assets.
  throw std::runtime_error("cannot tell where this executable is: a page has no executable file");
}

}  // namespace ts
