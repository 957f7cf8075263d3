// DataFolderLock: one game at a time on a data folder.
//
// Two games writing the same save files make each other's writes fail (each
// moves the other's files away half-way through a write). The game takes an
// advisory lock (flock) on kLockFile in its data folder at start and keeps it
// for as long as it runs; a second game on the same folder is refused it and
// stops before it reads or writes anything else. The system drops the lock
// when the process ends, however it ends, so a crash never leaves the folder
// locked. In the browser flock does nothing and every lock is taken.
#pragma once

#include <filesystem>
#include <string>

namespace ts {

class DataFolderLock {
 public:
  static constexpr const char* kLockFile = "timeseek.lock";

  enum class State {
    kHeld,         // this object holds the folder
    kBusy,         // another game (or another lock of this one) holds it
    kUnavailable,  // no lock file could be made: the game runs without a lock
  };

  // Makes the folder if needed and tries the lock once, without waiting.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // Why the lock is unavailable (the system's reason), empty otherwise.
  const std::string& reason() const { return reason_; }

 private:
  int fd_ = -1;
  State state_ = State::kUnavailable;
  std::string reason_;
};

}  // namespace ts
