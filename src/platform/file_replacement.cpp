#include "platform/file_replacement.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace ts {
namespace {

// Tries enough names that a left-over file of a killed run never blocks a write.
constexpr int kTemporaryNameAttempts = 100;

// The system's reason, and the step it stopped at unless that is the write.
[[noreturn]] void Fail(const std::filesystem::path& file, int code, const char* step = nullptr) {
  std::string reason = std::strerror(code);
  if (step != nullptr) reason += std::string(" (") + step + ")";
  throw FileWriteError(file, reason);
}

// The new file beside the target until it is moved into place; removed if it
// never gets there.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    // A hidden name, so that a file browser never offers the unfinished file.
    const std::string stem =
        "." + target.filename().string() + ".tmp-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < kTemporaryNameAttempts && fd_ < 0; ++attempt) {
      path_ = target.parent_path() / (stem + "-" + std::to_string(attempt));
      // O_EXCL: never take over a file someone else is writing. 0666 lets the
      // umask decide, as for any file the player makes.
      do {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      } while (fd_ < 0 && errno == EINTR);
      if (fd_ < 0 && errno != EEXIST) Fail(target, errno, "making a new file in its folder");
    }
    if (fd_ < 0) Fail(target, EEXIST, "making a new file in its folder");
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!moved_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // All of the bytes, durable on the disk when it returns.
  void Write(const std::filesystem::path& target, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
      if (count < 0) {
        if (errno == EINTR) continue;
        Fail(target, errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    // Some file systems report a full disk only here, or at the close.
    if (::fsync(fd_) != 0) Fail(target, errno, "flushing it to the disk");
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) Fail(target, errno, "closing it");
  }

  void MoveTo(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) Fail(target, errno, "putting it in place");
    moved_ = true;
    // The new name on the disk too. The file is complete and in place either
    // way, so a folder that cannot be flushed is no failure of the write.
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool moved_ = false;
};

}  // namespace

FileWriteError::FileWriteError(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error("cannot write " + file.string() + ": " + reason), reason_(reason) {}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  if (file.filename().empty()) throw FileWriteError(file, "names a folder, not a file");
  TemporaryFile temporary(file);
  temporary.Write(file, bytes);
  temporary.MoveTo(file);
}

}  // namespace ts
