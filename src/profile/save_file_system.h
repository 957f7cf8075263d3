// SaveFileSystem: the file operations the save store is built from, behind one
// seam so that a test can make any step of a write fail or stop half-way.
//
// PosixSaveFileSystem does them with the POSIX calls. Every failure throws
// SaveError naming the path and the reason the system gave (strerror); a file
// that is there but cannot be read, or a name that cannot be looked up, throws
// SaveUnreadable. It reads only regular files (after following links) of at
// most file_limits::kSaveFile bytes.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ts {

class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file could not be read: no permission, an I/O error, not a regular
// file, too large. Nothing is known about its content, so it is no damage:
// the file stays where it is and is not written over from defaults.
class SaveUnreadable : public SaveError {
 public:
  using SaveError::SaveError;
};

// The file was read and cannot be used: it does not decrypt or parse, or a
// value is of the wrong type or out of range. Such a file may be set aside.
class SaveDamaged : public SaveError {
 public:
  using SaveError::SaveError;
};

class SaveFileSystem {
 public:
  virtual ~SaveFileSystem() = default;

  // The whole content of a file, as bytes; SaveUnreadable when it cannot be read.
  virtual std::string ReadFile(const std::filesystem::path& path) = 0;
  // Creates or truncates the file, writes all the bytes, flushes them to the
  // disk (fsync) and closes it: when the call returns the bytes are durable.
  virtual void WriteFileDurably(const std::filesystem::path& path, std::string_view bytes) = 0;
  // False only when nothing is at the path; other failures throw SaveUnreadable.
  virtual bool Exists(const std::filesystem::path& path) = 0;
  // Removes a file; a missing file is a failure too.
  virtual void Remove(const std::filesystem::path& path) = 0;
  // Moves a file to a new name in one step, replacing whatever was there.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Flushes a folder's entries (the names that moves and removes changed).
  virtual void SyncDirectory(const std::filesystem::path& directory) = 0;
  // Makes the folder and its missing parents.
  virtual void CreateDirectories(const std::filesystem::path& directory) = 0;
};

class PosixSaveFileSystem final : public SaveFileSystem {
 public:
  std::string ReadFile(const std::filesystem::path& path) override;
  void WriteFileDurably(const std::filesystem::path& path, std::string_view bytes) override;
  bool Exists(const std::filesystem::path& path) override;
  void Remove(const std::filesystem::path& path) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void SyncDirectory(const std::filesystem::path& directory) override;
  void CreateDirectories(const std::filesystem::path& directory) override;
};

}  // namespace ts
