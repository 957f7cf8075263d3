/*
 * Reads a whole regular file into a string under a byte limit, with failures thrown as
 * FileReadError. The file is opened first and examined through its descriptor, so the checks and
 * the reads concern the same file even if the path is replaced meanwhile.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ts {
namespace {

// Closes the descriptor on every way out, throws included; a copy would close the same number
// twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void FailWithErrno(const std::filesystem::path& file, const char* what, int code) {
  throw FileReadError(file, code, std::string(what) + ": " + std::strerror(code));
}

}  // namespace

FileReadError::FileReadError(const std::filesystem::path& file, int code,
                             const std::string& reason)
    : std::runtime_error(file.string() + ": " + reason), code_(code), reason_(reason) {}

std::string ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
  int fd;
  do {
    // A signal can interrupt the call with EINTR, which is retried, not reported.
    fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) FailWithErrno(file, "cannot open", errno);
  Descriptor descriptor(fd);

  struct stat status {};
  if (::fstat(fd, &status) != 0) FailWithErrno(file, "cannot read", errno);
  // Code 0 marks failures that have no errno value.
  if (!S_ISREG(status.st_mode)) throw FileReadError(file, 0, "not a regular file");
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > maxBytes) {
    throw FileReadError(file, 0,
                        "too large (" + std::to_string(size) + " bytes, at most " +
                            std::to_string(maxBytes) + ")");
  }

  std::string bytes;
  // The size has passed the limit by now, so the reservation is at most maxBytes.
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      FailWithErrno(file, "cannot read", errno);
    }
    // Zero means end of file, so a file that shrank gives a shorter string.
    if (count == 0) break;
    // A file that grows while it is read is still held to the limit.
    if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
      throw FileReadError(file, 0, "too large (grew past " + std::to_string(maxBytes) + " bytes)");
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return bytes;
}

}  // namespace ts
