/*
 * Finds a folder by reading a symbolic link and dropping the last part of its target:
 * /opt/game/bin/app gives /opt/game/bin.
 */
#include "platform/executable_folder.h"

#include <stdexcept>
#include <system_error>

#include "platform/linux/executable_folder.h"

namespace ts {

std::filesystem::path FolderOfLinkedFile(const std::filesystem::path& link) {
  std::error_code error;
  // With the error_code overload a failure comes back as a value, so the exception below can name
  // the link.
  const std::filesystem::path target = std::filesystem::read_symlink(link, error);
  if (error) {
    throw std::runtime_error("cannot tell where this executable is: " + link.string() + ": " +
                             error.message());
  }
  return target.parent_path();
}

std::filesystem::path ExecutableFolder() {
  return FolderOfLinkedFile(kOwnExecutableLink);
}

}  // namespace ts
