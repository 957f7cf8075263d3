// SaveStore: typed values under string keys in named save files of one folder.
//
//   PosixSaveFileSystem files;
//   SaveStore store(dataDir, files);
//   store.Write("random", false, "non");
//   if (store.Contains("level", "pass", &pass)) level = store.Read<std::uint16_t>("level", "pass",
//   &pass);
//
// The value's C++ type names its stored type, so pass a variable of the
// field's type (or spell it: std::uint8_t{0}); a bare literal 0 is an int.
//
//   C++ type        stored "__type"              "value"
//   bool            "bool"                       true / false
//   std::uint8_t    "byte"                       0 to 255
//   std::uint16_t   "ushort"                     0 to 65535
//   std::int32_t    "int"                        -2147483648 to 2147483647
//   SaveDateTime    "System.DateTime,mscorlib"   {"ticks": 0 to SaveDateTime::kMaxTicks}
//
// A file without settings (or with Encryption::kNone) is the plain text of
// save_format.h; with Encryption::kAes it is that text encrypted as
// save_cipher.h describes. File names are plain names inside the folder: a
// name that is empty, holds '/' or ".." is refused.
//
// Every call reads the file afresh (no cache). Write reads the old file, writes
// the whole new file to "<name>.tmp" and flushes it to the disk, then:
//   - when "<name>" exists: removes any "<name>.tmp.bak", moves "<name>" to
//     "<name>.tmp.bak", moves "<name>.tmp" to "<name>", flushes the folder and
//     removes "<name>.tmp.bak". If moving the new file in fails, the old one
//     is moved back before the error is reported;
//   - otherwise: moves "<name>.tmp" to "<name>" and flushes the folder.
// A failure reports SaveError and leaves the old file in place, with two
// exceptions: a failed folder flush after the new file is in place (the new
// file stays; the disk may not hold it yet), and a failed removal of the old
// "<name>.tmp.bak" at the very end, which is no failure of the write (the
// next write removes it).
//
// Recovery, before every Contains, Read and Write, when "<name>" is missing
// (a write stopped between its moves, by a crash or power loss):
//   1. "<name>.tmp.bak" exists: it is the last complete file; it is moved back
//      to "<name>" (even when "<name>.tmp" exists too: that write never
//      finished, so the old content is the one that counts).
//   2. Only "<name>.tmp" exists: a first write stopped before its move. If it
//      reads as a whole save file under the call's settings it is moved to
//      "<name>"; otherwise (stopped while writing it) it is left, and Contains
//      answers false until the next write replaces it.
// With "<name>" present, leftover ".tmp" and ".tmp.bak" files are ignored.
//
// Errors name the file (and the key) and come in two kinds, so that a caller
// can tell them apart:
//   - SaveUnreadable: the file is there but could not be read (no permission,
//     an I/O error, not a regular file, too large). Its content is unknown;
//     it must not be set aside nor written over from defaults. A Write reads
//     the old file first, so it never replaces a file it could not read.
//   - SaveDamaged: the file was read and does not decrypt or parse, or a value
//     is of the wrong type or out of range. The caller may keep it aside with
//     QuarantineDamaged and go on from defaults, or from a complete leftover
//     of an earlier write, which the next access puts in its place.
// Other failures (a refused name, a failed write) throw plain SaveError. The
// store never deletes a save file.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "profile/profile_settings.h"
#include "profile/save_file_system.h"

namespace ts {

// A date-time as the save files keep it: 100-nanosecond ticks since 00:00 on
// 1 January of the year 1, on the local wall clock (no zone).
struct SaveDateTime {
  // 23:59:59.9999999 on 31 December 9999.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::int64_t ticks = 0;

  friend bool operator==(const SaveDateTime&, const SaveDateTime&) = default;
};

template <class T>
concept SaveValue =
    std::same_as<T, bool> || std::same_as<T, std::uint8_t> || std::same_as<T, std::uint16_t> ||
    std::same_as<T, std::int32_t> || std::same_as<T, SaveDateTime>;

class SaveStore {
 public:
  SaveStore(std::filesystem::path directory, SaveFileSystem& files);

  const std::filesystem::path& directory() const { return directory_; }
  // The path of a save file; throws SaveError for a refused name.
  std::filesystem::path PathOf(std::string_view file) const;

  // True if the file exists and holds the key; false if either is missing.
  bool Contains(std::string_view key, std::string_view file,
                const ProfileSettings* settings = nullptr);

  // The value under the key; throws SaveError when the file or the key is
  // missing, or the value is of another type or out of range.
  template <SaveValue T>
  T Read(std::string_view key, std::string_view file, const ProfileSettings* settings = nullptr);

  // When it returns, the file holds the value under the key (replacing any
  // earlier member for it) and every other key of the file unchanged.
  template <SaveValue T>
  void Write(std::string_view key, const T& value, std::string_view file,
             const ProfileSettings* settings = nullptr);

  // Moves the file aside to "<name>.damaged-<n>" (the lowest n not taken) and
  // returns its new path; nullopt when there is no such file. After this a
  // leftover "<name>.tmp.bak", if an interrupted write left one, is put back
  // in place by the next access (recovery rule 1).
  std::optional<std::filesystem::path> QuarantineDamaged(std::string_view file);

 private:
  void CheckSettings(const std::filesystem::path& path, const ProfileSettings* settings) const;
  void Recover(const std::filesystem::path& path, const ProfileSettings* settings);
  // The file's top-level object; nullopt when there is no file.
  std::optional<nlohmann::ordered_json> Load(const std::filesystem::path& path,
                                             const ProfileSettings* settings);
  nlohmann::ordered_json ReadMember(std::string_view key, std::string_view type,
                                    std::string_view file, const ProfileSettings* settings);
  void WriteMember(std::string_view key, std::string_view type, nlohmann::ordered_json value,
                   std::string_view file, const ProfileSettings* settings);
  void Replace(const std::filesystem::path& path, const std::string& bytes);
  void DiscardQuietly(const std::filesystem::path& path);

  std::filesystem::path directory_;
  SaveFileSystem& files_;
};

}  // namespace ts
