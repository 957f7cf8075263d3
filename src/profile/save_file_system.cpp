/*
 * Carries out the save store's file steps with POSIX calls and turns each failure into an
 * exception that carries the path and the system's reason. Descriptors are held by a small owner
 * class, so a throw half-way through a write or flush still closes them. A write counts as done
 * only after the loop, fsync and close have all succeeded; making a new name durable is a separate
 * step, SyncDirectory on the folder.
 */
#include "profile/save_file_system.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace ts {
namespace {

// Takes the error number as an argument, so errno is read before the string building here can
// change it.
[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path, int error) {
  throw SaveError("cannot " + std::string(what) + " " + path.string() + ": " +
                  std::strerror(error));
}

// Closes the descriptor on every path out; Close() reports the error of an
// explicit close, the destructor is the fallback after a failure.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  int Close() {
    const int result = ::close(fd_);
    // Cleared even when close failed: the number may already belong to another file, so the
    // destructor must not close it again.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

int OpenOrFail(std::string_view what, const std::filesystem::path& path, int flags,
               mode_t mode = 0) {
  int fd;
  // A signal can interrupt open before it finishes; only that case is tried again.
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) Fail(what, path, errno);
  return fd;
}

}  // namespace

std::string PosixSaveFileSystem::ReadFile(const std::filesystem::path& path) {
  try {
    return ReadRegularFile(path, file_limits::kSaveFile);
  } catch (const FileReadError& error) {
    throw SaveUnreadable(std::string(error.what()));
  }
}

void PosixSaveFileSystem::WriteFileDurably(const std::filesystem::path& path,
                                           std::string_view bytes) {
  FileDescriptor file(OpenOrFail("create", path, O_WRONLY | O_CREAT | O_TRUNC, 0600));
  // write may take fewer bytes than asked: if 60 of 100 go out, the next round offers the
  // remaining 40.
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail("write", path, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  if (::fsync(file.get()) != 0) Fail("flush", path, errno);
  // Closed by hand because the destructor would drop the error.
  if (file.Close() != 0) Fail("close", path, errno);
}

bool PosixSaveFileSystem::Exists(const std::filesystem::path& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) == 0) return true;
  // stat follows links, so a link whose target is gone counts as missing too.
  if (errno == ENOENT) return false;
  const int error = errno;
  throw SaveUnreadable("cannot look up " + path.string() + ": " + std::strerror(error));
}

void PosixSaveFileSystem::Remove(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) Fail("remove", path, errno);
}

void PosixSaveFileSystem::Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    throw SaveError("cannot move " + from.string() + " to " + to.string() + ": " +
                    std::strerror(errno));
  }
}

void PosixSaveFileSystem::SyncDirectory(const std::filesystem::path& directory) {
  FileDescriptor folder(OpenOrFail("open folder", directory, O_RDONLY | O_DIRECTORY));
  if (::fsync(folder.get()) != 0) Fail("flush folder", directory, errno);
  if (folder.Close() != 0) Fail("close folder", directory, errno);
}

void PosixSaveFileSystem::CreateDirectories(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) Fail("create folder", directory, error.value());
}

}  // namespace ts
