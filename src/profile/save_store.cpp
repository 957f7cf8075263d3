/*
 * Reads and writes single keys of JSON save files, replacing a file in steps that the next access
 * can finish or undo after a stop. Each access checks the file name and the settings, lets Recover
 * tidy up an interrupted replace, and loads the whole file afresh; a write then changes one member
 * and hands the full text to Replace. SaveType ties each C++ type to the type name and JSON form
 * kept in the file. Failures to decode leave as SaveDamaged and failures to read as
 * SaveUnreadable, so a caller can tell a file that may be set aside from one that must stay.
 */
#include "profile/save_store.h"

#include <limits>
#include <utility>

#include "profile/save_cipher.h"
#include "profile/save_format.h"

namespace ts {
namespace {

using Json = nlohmann::ordered_json;

// Declared without a body, so a type with no specialization fails to compile. kName is stored as
// "__type" and compared on reading: changing one makes the values already saved under it
// unreadable.
template <class T>
struct SaveType;

template <>
struct SaveType<bool> {
  static constexpr std::string_view kName = "bool";
  static Json Encode(bool value) { return value; }
  static std::optional<bool> Decode(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
  }
};

// Integers in decimal, within the type's range; 1.0 or "1" are not integers.
template <class T>
std::optional<T> DecodeInteger(const Json& value) {
  // The parser keeps non-negative integers as unsigned, and is_number_integer is true for those as
  // well, so this test comes first. A stored 300 read as a byte exceeds 255 and gives nullopt.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    // Only negative numbers from a parsed file get this far: -1 is below the minimum of a byte and
    // is refused, but is a valid int.
    if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        number > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
      return std::nullopt;
    }
    return static_cast<T>(number);
  }
  return std::nullopt;
}

// The shared half of the integer types; each specialization adds only its stored name.
template <class T>
struct IntegerSaveType {
  static Json Encode(T value) { return value; }
  static std::optional<T> Decode(const Json& value) { return DecodeInteger<T>(value); }
};

template <>
struct SaveType<std::uint8_t> : IntegerSaveType<std::uint8_t> {
  static constexpr std::string_view kName = "byte";
};
template <>
struct SaveType<std::uint16_t> : IntegerSaveType<std::uint16_t> {
  static constexpr std::string_view kName = "ushort";
};
template <>
struct SaveType<std::int32_t> : IntegerSaveType<std::int32_t> {
  static constexpr std::string_view kName = "int";
};

template <>
struct SaveType<SaveDateTime> {
  static constexpr std::string_view kName = "System.DateTime,mscorlib";
  static Json Encode(const SaveDateTime& value) {
    Json object = Json::object();
    object["ticks"] = value.ticks;
    return object;
  }
  static std::optional<SaveDateTime> Decode(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto ticks = value.find("ticks");
    if (ticks == value.end()) return std::nullopt;
    const auto number = DecodeInteger<std::int64_t>(*ticks);
    // The same range that Write enforces, so a date-time that was written can be read back.
    if (!number || *number < 0 || *number > SaveDateTime::kMaxTicks) return std::nullopt;
    return SaveDateTime{*number};
  }
};

// Null settings mean plain text.
bool IsAes(const ProfileSettings* settings) {
  return settings != nullptr && settings->encryption == ProfileSettings::Encryption::kAes;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  // += extends the file name itself, where / would name an entry inside it.
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// For "a.json" the new text goes to "a.json.tmp" and the old file waits in "a.json.tmp.bak".
// Replace leaves files under these names and Recover looks for them there, so both must keep using
// the same two helpers.
std::filesystem::path TempOf(const std::filesystem::path& path) {
  return WithSuffix(path, ".tmp");
}
std::filesystem::path BackupOf(const std::filesystem::path& path) {
  return WithSuffix(path, ".tmp.bak");
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// A stored value for an error message, cut short.
std::string Shown(const Json& value) {
  constexpr std::size_t kLongest = 40;
  // With the default handler dump throws on a string that is not UTF-8, which would hide the error
  // being reported; here bad bytes are replaced.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

// For requests that cannot be met, such as a missing file or key; the DamagedIn pair below is for
// content that cannot be used.
[[noreturn]] void FailIn(const std::filesystem::path& path, const std::string& reason) {
  throw SaveError("save file " + path.string() + ": " + reason);
}

[[noreturn]] void FailAt(const std::filesystem::path& path, std::string_view key,
                         const std::string& reason) {
  FailIn(path, "key " + Quoted(key) + ": " + reason);
}

[[noreturn]] void DamagedIn(const std::filesystem::path& path, const std::string& reason) {
  throw SaveDamaged("save file " + path.string() + ": " + reason);
}

[[noreturn]] void DamagedAt(const std::filesystem::path& path, std::string_view key,
                            const std::string& reason) {
  DamagedIn(path, "key " + Quoted(key) + ": " + reason);
}

// The top-level object of a file's bytes; SaveError with the reason only.
Json DecodeFile(const std::string& bytes, const ProfileSettings* settings) {
  // Errors from either step name no file; Load adds the path, and Recover only needs to know that
  // decoding failed.
  if (IsAes(settings)) return ParseSaveText(DecryptSaveText(bytes, settings->password));
  return ParseSaveText(bytes);
}

std::string EncodeFile(const Json& root, const ProfileSettings* settings) {
  std::string text = FormatSaveText(root);
  if (IsAes(settings)) return EncryptSaveText(text, settings->password);
  return text;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path directory, SaveFileSystem& files)
    : directory_(std::move(directory)), files_(files) {}

// Refusing '/' also keeps out absolute paths, which would replace directory_ in the join below
// instead of extending it. ".." is refused anywhere, so "a..b" fails too.
std::filesystem::path SaveStore::PathOf(std::string_view file) const {
  if (file.empty() || file == "." || file.find('/') != std::string_view::npos ||
      file.find("..") != std::string_view::npos || file.find('\0') != std::string_view::npos) {
    throw SaveError("refused save file name " + Quoted(file) + " (a plain name is needed)");
  }
  return directory_ / file;
}

// A missing file answers false, but a damaged or unreadable one throws. Even this query may rename
// files, through Recover.
bool SaveStore::Contains(std::string_view key, std::string_view file,
                         const ProfileSettings* settings) {
  const std::filesystem::path path = PathOf(file);
  CheckSettings(path, settings);
  Recover(path, settings);
  const std::optional<Json> root = Load(path, settings);
  return root && root->contains(std::string(key));
}

// ReadMember has already matched the stored type name; Decode then checks the value itself, so a
// "byte" holding 300 is reported as damage.
template <SaveValue T>
T SaveStore::Read(std::string_view key, std::string_view file, const ProfileSettings* settings) {
  const Json value = ReadMember(key, SaveType<T>::kName, file, settings);
  const std::optional<T> decoded = SaveType<T>::Decode(value);
  if (!decoded) {
    DamagedAt(PathOf(file), key,
              "value " + Shown(value) + " is not a valid " + Quoted(SaveType<T>::kName));
  }
  return *decoded;
}

template <SaveValue T>
void SaveStore::Write(std::string_view key, const T& value, std::string_view file,
                      const ProfileSettings* settings) {
  // Checked before anything is written, as Read would report such a value as damage. The fault
  // lies with the caller, hence FailAt.
  if constexpr (std::is_same_v<T, SaveDateTime>) {
    if (value.ticks < 0 || value.ticks > SaveDateTime::kMaxTicks) {
      FailAt(PathOf(file), key, "date-time ticks " + std::to_string(value.ticks) + " out of range");
    }
  }
  WriteMember(key, SaveType<T>::kName, SaveType<T>::Encode(value), file, settings);
}

// The template bodies live in this file, so other files can link only to the types listed here. A
// new type needs a SaveType specialization and a line for both Read and Write.
template bool SaveStore::Read<bool>(std::string_view, std::string_view, const ProfileSettings*);
template std::uint8_t SaveStore::Read<std::uint8_t>(std::string_view, std::string_view,
                                                    const ProfileSettings*);
template std::uint16_t SaveStore::Read<std::uint16_t>(std::string_view, std::string_view,
                                                      const ProfileSettings*);
template std::int32_t SaveStore::Read<std::int32_t>(std::string_view, std::string_view,
                                                    const ProfileSettings*);
template SaveDateTime SaveStore::Read<SaveDateTime>(std::string_view, std::string_view,
                                                    const ProfileSettings*);
template void SaveStore::Write<bool>(std::string_view, const bool&, std::string_view,
                                     const ProfileSettings*);
template void SaveStore::Write<std::uint8_t>(std::string_view, const std::uint8_t&,
                                             std::string_view, const ProfileSettings*);
template void SaveStore::Write<std::uint16_t>(std::string_view, const std::uint16_t&,
                                              std::string_view, const ProfileSettings*);
template void SaveStore::Write<std::int32_t>(std::string_view, const std::int32_t&,
                                             std::string_view, const ProfileSettings*);
template void SaveStore::Write<SaveDateTime>(std::string_view, const SaveDateTime&,
                                             std::string_view, const ProfileSettings*);

// Moves the file to the first free name, so earlier copies survive: with ".damaged-1" taken it
// becomes ".damaged-2". The check matters because Rename replaces whatever is at the target.
// Returns nullopt when there is no file to move.
std::optional<std::filesystem::path> SaveStore::QuarantineDamaged(std::string_view file) {
  const std::filesystem::path path = PathOf(file);
  if (!files_.Exists(path)) return std::nullopt;
  constexpr int kMostCopies = 1000;
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::filesystem::path aside = WithSuffix(path, ".damaged-" + std::to_string(n));
    if (files_.Exists(aside)) continue;
    files_.Rename(path, aside);
    files_.SyncDirectory(directory_);
    return aside;
  }
  FailIn(path, "no free name to keep the damaged file aside");
}

void SaveStore::CheckSettings(const std::filesystem::path& path,
                              const ProfileSettings* settings) const {
  // Runs before Recover, which takes any failure to decode a temp file for an unfinished write and
  // would hide the missing password.
  if (IsAes(settings) && settings->password.empty())
    FailIn(path, "AES settings without a password");
}

// Looks for what an interrupted Replace left, in a fixed order. A file at the path wins and
// leftovers are ignored. Otherwise the backup, which was the complete old file, goes back without
// being decoded, even when a temp file lies beside it. A temp file alone comes from a first write
// and is used only if it decodes.
void SaveStore::Recover(const std::filesystem::path& path, const ProfileSettings* settings) {
  if (files_.Exists(path)) return;
  const std::filesystem::path backup = BackupOf(path);
  if (files_.Exists(backup)) {
    files_.Rename(backup, path);
    files_.SyncDirectory(directory_);
    return;
  }
  const std::filesystem::path temp = TempOf(path);
  if (!files_.Exists(temp)) return;
  try {
    DecodeFile(files_.ReadFile(temp), settings);
  } catch (const SaveError&) {
    return;  // stopped while it was being written: not a save file yet
  }
  // It decoded in full, so the first write had stopped just short of its rename; this finishes it.
  files_.Rename(temp, path);
  files_.SyncDirectory(directory_);
}

// Reading and decoding have separate try blocks because SaveUnreadable is itself a SaveError: in
// one block with a single handler, a file without read permission would be reported as damaged.
// Returns nullopt only when no file exists.
std::optional<Json> SaveStore::Load(const std::filesystem::path& path,
                                    const ProfileSettings* settings) {
  if (!files_.Exists(path)) return std::nullopt;
  std::string bytes;
  try {
    bytes = files_.ReadFile(path);
  } catch (const SaveUnreadable& error) {
    throw SaveUnreadable("save file " + path.string() + " cannot be read: " + error.what());
  }
  try {
    return DecodeFile(bytes, settings);
  } catch (const SaveError& error) {
    DamagedIn(path, error.what());
  }
}

Json SaveStore::ReadMember(std::string_view key, std::string_view type, std::string_view file,
                           const ProfileSettings* settings) {
  const std::filesystem::path path = PathOf(file);
  CheckSettings(path, settings);
  Recover(path, settings);
  std::optional<Json> root = Load(path, settings);
  if (!root) FailIn(path, "no such file");
  const auto member = root->find(std::string(key));
  if (member == root->end()) FailAt(path, key, "not in the file");
  if (!member->is_object()) DamagedAt(path, key, "not a typed member");
  const auto stored_type = member->find("__type");
  const auto value = member->find("value");
  if (stored_type == member->end() || !stored_type->is_string() || value == member->end()) {
    DamagedAt(path, key, "not a typed member");
  }
  // The names must match exactly: a value written as "byte" cannot be read as "int", even if it
  // would fit.
  if (stored_type->get<std::string>() != type) {
    DamagedAt(path, key, "stored as " + Shown(*stored_type) + ", read as " + Quoted(type));
  }
  // Moved out of the local document, which is discarded anyway.
  return std::move(*value);
}

void SaveStore::WriteMember(std::string_view key, std::string_view type, Json value,
                            std::string_view file, const ProfileSettings* settings) {
  const std::filesystem::path path = PathOf(file);
  CheckSettings(path, settings);
  Recover(path, settings);
  // A missing file starts as an empty object. A damaged or unreadable one throws here, before
  // anything is written, so it is never replaced by a file holding just this key.
  Json root = Load(path, settings).value_or(Json::object());
  Json member = Json::object();
  member["__type"] = type;
  member["value"] = std::move(value);
  root[std::string(key)] = std::move(member);  // a key written again keeps its place
  // Encoded before the disk is touched: text that cannot be formatted or encrypted leaves the old
  // file as it was.
  const std::string bytes = EncodeFile(root, settings);
  if (!files_.Exists(directory_)) files_.CreateDirectories(directory_);
  Replace(path, bytes);
}

// Writes the new text beside the old file, moves the old one to the backup name, moves the new one
// in, and drops the backup last. Until the new file has its name, the old one stays complete at
// the path or at the backup, where Recover finds it.
void SaveStore::Replace(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path temp = TempOf(path);
  const std::filesystem::path backup = BackupOf(path);
  try {
    files_.WriteFileDurably(temp, bytes);
  } catch (const SaveError&) {
    DiscardQuietly(temp);
    throw;
  }

  // A first write has no old file to protect, so one rename is enough.
  if (!files_.Exists(path)) {
    try {
      files_.Rename(temp, path);
    } catch (const SaveError&) {
      DiscardQuietly(temp);
      throw;
    }
    files_.SyncDirectory(directory_);
    return;
  }

  try {
    if (files_.Exists(backup)) files_.Remove(backup);
    // From here until the next rename nothing is at the path; after a stop in between, Recover
    // puts this backup back.
    files_.Rename(path, backup);
  } catch (const SaveError&) {
    DiscardQuietly(temp);  // the old file has not moved
    throw;
  }
  try {
    files_.Rename(temp, path);
  } catch (const SaveError& error) {
    // Undo the first move so that the old file is in use again at once. If that fails too, the
    // backup stays for Recover, which prefers it to the temp file.
    try {
      files_.Rename(backup, path);
    } catch (const SaveError& undo) {
      throw SaveError(std::string(error.what()) + "; moving the old file back failed too (" +
                      undo.what() + "), the next access puts it back");
    }
    DiscardQuietly(temp);
    throw;
  }
  // The renames must reach the disk before the backup goes. If this throws, the caller sees a
  // failed write although the new file is already at the path, and the backup remains.
  files_.SyncDirectory(directory_);
  // The new file is in place; a backup left here is removed by the next write.
  DiscardQuietly(backup);
}

// Swallows its own SaveError so that the callers' rethrow still reports the failure that led here.
// A temp file left behind is truncated by the next write.
void SaveStore::DiscardQuietly(const std::filesystem::path& path) {
  try {
    if (files_.Exists(path)) files_.Remove(path);
  } catch (const SaveError&) {
    // Nothing depends on it: recovery ignores leftovers beside a complete file.
  }
}

}  // namespace ts
