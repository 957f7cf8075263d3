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

// Hard links are not there (or not allowed) on this file system.
bool NoHardLinks(int error) {
  return error == EPERM || error == ENOSYS || error == EXDEV || error == EMLINK ||
         error == ENOTSUP || error == EOPNOTSUPP;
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
    const int error = errno;
    if (error == EEXIST) continue;
    if (!NoHardLinks(error)) Fail(error, file, "cannot move aside");
    std::error_code lookup;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, lookup))) continue;
    if (::rename(file.c_str(), aside.c_str()) != 0) Fail(errno, file, "cannot move aside");
    return aside;
  }
  Fail(EEXIST, file, "no free name to move aside");
}

}  // namespace ts
