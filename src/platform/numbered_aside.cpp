#include "platform/numbered_aside.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <unistd.h>

namespace ts {
namespace {

constexpr int kMostCopies = 1000;

[[noreturn]] void Fail(int error, const std::filesystem::path& file, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what + " " + file.string());
}

}  // namespace

std::filesystem::path MoveAsideNumbered(const std::filesystem::path& file, std::string_view stem) {
  for (int n = 1; n <= kMostCopies; ++n) {
    std::filesystem::path aside = file;
    aside += std::string(stem) + std::to_string(n);
    if (::link(file.c_str(), aside.c_str()) == 0) {
      if (::unlink(file.c_str()) != 0) {
        const int error = errno;
        ::unlink(aside.c_str());  // one copy only: the file stays where it was
        Fail(error, file, "cannot move aside");
      }
      return aside;
    }
    if (errno == EEXIST) continue;
    // No hard links here (the browser's file system, some mounts): a rename
    // into a name checked to be free. Any other failure of link() fails the
    // rename too, with its own reason.
    std::error_code lookup;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, lookup))) continue;
    if (::rename(file.c_str(), aside.c_str()) != 0) Fail(errno, file, "cannot move aside");
    return aside;
  }
  Fail(EEXIST, file, "no free name to move aside");
}

}  // namespace ts
