/*
 * Takes one non-blocking exclusive flock on a file in the folder. The open descriptor is the lock,
 * so the constructor keeps it only when the lock was won, and the destructor's close gives it
 * back.
 */
#include "profile/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ts {
namespace {

int OpenLockFile(const std::filesystem::path& file) {
  int fd;
  do {
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  } while (fd < 0 && errno == EINTR);
  // A lock file made by another user may be open to reading only; flock
  // works on that too.
  if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  return fd;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  const std::filesystem::path file = folder / kLockFile;
  fd_ = OpenLockFile(file);
  if (fd_ < 0) {
    reason_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::kHeld;
    return;
  }
  // close may change errno, so the lock's error is copied first. EWOULDBLOCK alone means another
  // holder; any other error leaves state_ at its starting kUnavailable and fills reason_.
  const int error = errno;
  ::close(fd_);
  fd_ = -1;
  if (error == EWOULDBLOCK) {
    state_ = State::kBusy;
  } else {
    reason_ = "cannot lock " + file.string() + ": " + std::strerror(error);
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace ts
