// Fuzz target for the save-file reader.
//
// Every input is given, as the bytes of a save file, to:
//   1. ParseSaveText, and when it reads, FormatSaveText: the text it writes
//      must read back to the same value and be written again byte for byte;
//   2. the save store over an in-memory file system, as "non" (plain):
//      Contains and a Read of each stored type for the file's first keys and
//      one of the game's, then a Write, which must succeed on any file that
//      reads and keep every other member; and as the only "non.tmp" a stopped
//      first write leaves, which the store must put in place exactly when it
//      reads;
//   3. DecryptSaveText as it is, and EncryptSaveText of it, which must decrypt
//      back to the same bytes; that encrypted file is read through the store
//      as "pass" like the plain one.
//
// The reader may refuse any input, but only with SaveError. Any other
// exception, a broken round trip, a crash or a sanitizer report is a finding:
// the target prints what it saw and aborts, and libFuzzer keeps the input.
// The password is a constant of this target only and is never printed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_findings.h"
#include "profile/profile_settings.h"
#include "profile/save_cipher.h"
#include "profile/save_file_system.h"
#include "profile/save_format.h"
#include "profile/save_store.h"

namespace {

using Json = nlohmann::ordered_json;

// Letters and digits like the game's own setting, but a constant of the fuzz
// target only: no file of the game is encrypted under it.
constexpr std::string_view kFuzzOnlyPassword = "FuzzOnlyPassword2024";
constexpr std::string_view kOtherFuzzOnlyPassword = "FuzzOnlyOtherPass999";

const std::filesystem::path kFolder = "/fuzz-saves";

// Keys read from every input beside the input's own first few: one of the
// game's that most inputs lack. More keys find nothing new and slow the run.
constexpr std::string_view kGameKey = "level";
constexpr std::size_t kMostInputKeys = 3;

constexpr ts::fuzz::Findings<ts::SaveError> kSaveReader{"save reader"};

// Files and folders in memory; the failures the POSIX one reports for a
// missing file, as SaveError.
class MemoryFileSystem final : public ts::SaveFileSystem {
 public:
  std::string ReadFile(const std::filesystem::path& path) override {
    const auto file = files_.find(path.string());
    if (file == files_.end()) Missing("open", path);
    return file->second;
  }
  void WriteFileDurably(const std::filesystem::path& path, std::string_view bytes) override {
    if (!folders_.contains(path.parent_path().string())) Missing("create", path);
    files_[path.string()] = std::string(bytes);
  }
  bool Exists(const std::filesystem::path& path) override {
    return files_.contains(path.string()) || folders_.contains(path.string());
  }
  void Remove(const std::filesystem::path& path) override {
    if (files_.erase(path.string()) == 0) Missing("remove", path);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const auto file = files_.find(from.string());
    if (file == files_.end()) Missing("move", from);
    std::string bytes = std::move(file->second);
    files_.erase(file);
    files_[to.string()] = std::move(bytes);
  }
  void SyncDirectory(const std::filesystem::path& directory) override {
    if (!folders_.contains(directory.string())) Missing("open folder", directory);
  }
  void CreateDirectories(const std::filesystem::path& directory) override {
    for (std::filesystem::path folder = directory;
         !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
      folders_.insert(folder.string());
    }
  }

  void Put(const std::filesystem::path& path, std::string bytes) {
    files_[path.string()] = std::move(bytes);
  }
  const std::string* Find(const std::filesystem::path& path) const {
    const auto file = files_.find(path.string());
    return file == files_.end() ? nullptr : &file->second;
  }

 private:
  [[noreturn]] static void Missing(std::string_view what, const std::filesystem::path& path) {
    throw ts::SaveError("cannot " + std::string(what) + " " + path.string() +
                        ": No such file or directory");
  }

  std::map<std::string, std::string> files_;
  std::set<std::string> folders_;
};

// Stage 1. The parsed top-level object, or null when the text is refused.
std::optional<Json> CheckPlainText(std::string_view text) {
  std::optional<Json> root;
  if (kSaveReader.Refuses("ParseSaveText", [&] { root = ts::ParseSaveText(text); })) {
    return std::nullopt;
  }
  if (!root->is_object()) {
    kSaveReader.Report("ParseSaveText", "a value that is not an object was accepted");
  }

  std::string formatted;
  if (kSaveReader.Refuses("FormatSaveText", [&] { formatted = ts::FormatSaveText(*root); })) {
    kSaveReader.Report("FormatSaveText", "refused a value that ParseSaveText read");
  }
  Json again;
  if (kSaveReader.Refuses("ParseSaveText of written text",
                          [&] { again = ts::ParseSaveText(formatted); })) {
    kSaveReader.Report("ParseSaveText of written text", "the written text does not read back");
  }
  if (again != *root) {
    kSaveReader.Report("FormatSaveText", "the written text reads back to another value");
  }
  if (ts::FormatSaveText(again) != formatted) {
    kSaveReader.Report("FormatSaveText", "writing the same value twice gave different text");
  }
  return root;
}

// The keys to read: the first few of the file's own, then the game's.
std::vector<std::string> KeysToRead(const std::optional<Json>& root, std::size_t most) {
  std::vector<std::string> keys;
  if (root) {
    for (auto member = root->begin(); member != root->end() && keys.size() < most; ++member) {
      keys.push_back(member.key());
    }
  }
  keys.emplace_back(kGameKey);
  return keys;
}

template <class T>
void ReadAs(ts::SaveStore& store, const std::string& key, std::string_view file,
            const ts::ProfileSettings* settings) {
  kSaveReader.Refuses("SaveStore::Read", [&] { (void)store.Read<T>(key, file, settings); });
}

void ReadEveryType(ts::SaveStore& store, const std::string& key, std::string_view file,
                   const ts::ProfileSettings* settings) {
  kSaveReader.Refuses("SaveStore::Contains", [&] { (void)store.Contains(key, file, settings); });
  ReadAs<bool>(store, key, file, settings);
  ReadAs<std::uint8_t>(store, key, file, settings);
  ReadAs<std::uint16_t>(store, key, file, settings);
  ReadAs<std::int32_t>(store, key, file, settings);
  ReadAs<ts::SaveDateTime>(store, key, file, settings);
}

// A Write into a file that reads must succeed, read back, and leave the file
// holding every other member as it was.
void CheckWrite(ts::SaveStore& store, MemoryFileSystem& files, std::string_view file,
                const ts::ProfileSettings* settings, const Json& before) {
  const std::string key = before.empty() ? "fuzz" : before.begin().key();
  const ts::SaveDateTime value{638'400'000'000'000'000};
  if (kSaveReader.Refuses("SaveStore::Write", [&] { store.Write(key, value, file, settings); })) {
    kSaveReader.Report("SaveStore::Write", "refused to write into a file that reads");
  }
  ts::SaveDateTime read;
  if (kSaveReader.Refuses("SaveStore::Read after Write",
                          [&] { read = store.Read<ts::SaveDateTime>(key, file, settings); }) ||
      read != value) {
    kSaveReader.Report("SaveStore::Write", "the written value does not read back");
  }

  const std::string* bytes = files.Find(store.PathOf(file));
  if (bytes == nullptr) kSaveReader.Report("SaveStore::Write", "no file after the write");
  Json after;
  if (kSaveReader.Refuses("reading the written file", [&] {
        after = ts::ParseSaveText(
            settings != nullptr ? ts::DecryptSaveText(*bytes, settings->password) : *bytes);
      })) {
    kSaveReader.Report("SaveStore::Write", "the written file does not read");
  }
  Json expected = before;
  expected[key] = Json{{"__type", "System.DateTime,mscorlib"}, {"value", {{"ticks", value.ticks}}}};
  if (after != expected) {
    kSaveReader.Report("SaveStore::Write", "the other members did not stay as they were");
  }
}

// Stage 2 (and the reads of stage 3): the bytes as the file "file", and as
// the only "<file>.tmp" of a first write that stopped before its move (the
// first access puts that in place when it reads; after that the two are the
// same file, so one Contains and the write are enough there).
void CheckStore(const std::string& bytes, std::string_view file,
                const ts::ProfileSettings* settings, const std::optional<Json>& root,
                std::size_t mostInputKeys) {
  const std::vector<std::string> keys = KeysToRead(root, mostInputKeys);
  for (const bool asTemp : {false, true}) {
    MemoryFileSystem files;
    files.CreateDirectories(kFolder);
    ts::SaveStore store(kFolder, files);
    std::filesystem::path path = store.PathOf(file);
    if (asTemp) path += ".tmp";
    files.Put(path, bytes);

    if (asTemp) {
      kSaveReader.Refuses("SaveStore::Contains",
                          [&] { (void)store.Contains(keys.front(), file, settings); });
      const bool recovered = files.Find(store.PathOf(file)) != nullptr;
      if (recovered != root.has_value()) {
        kSaveReader.Report("SaveStore recovery", recovered
                                                     ? "put a file that does not read in place"
                                                     : "left a complete file as \".tmp\"");
      }
    } else {
      for (const std::string& key : keys) ReadEveryType(store, key, file, settings);
    }
    if (root) CheckWrite(store, files, file, settings, *root);
  }
}

void CheckEncrypted(std::string_view input, const std::optional<Json>& root) {
  // The raw bytes as an encrypted file: almost always refused.
  std::string text;
  if (!kSaveReader.Refuses("DecryptSaveText",
                           [&] { text = ts::DecryptSaveText(input, kFuzzOnlyPassword); })) {
    (void)CheckPlainText(text);
  }

  std::string encrypted;
  if (kSaveReader.Refuses("EncryptSaveText",
                          [&] { encrypted = ts::EncryptSaveText(input, kFuzzOnlyPassword); })) {
    kSaveReader.Report("EncryptSaveText", "refused a short text");
  }
  std::string decrypted;
  if (kSaveReader.Refuses("DecryptSaveText of encrypted bytes",
                          [&] { decrypted = ts::DecryptSaveText(encrypted, kFuzzOnlyPassword); }) ||
      decrypted != input) {
    kSaveReader.Report("DecryptSaveText", "the encrypted bytes do not decrypt back");
  }

  const ts::ProfileSettings settings{ts::ProfileSettings::Encryption::kAes,
                                     std::string(kFuzzOnlyPassword)};
  CheckStore(encrypted, "pass", &settings, root, 1);

  // Under another password the file must be refused (or, for one cipher text
  // in a great many, decrypt to other bytes): never anything else.
  const ts::ProfileSettings other{ts::ProfileSettings::Encryption::kAes,
                                  std::string(kOtherFuzzOnlyPassword)};
  MemoryFileSystem files;
  files.CreateDirectories(kFolder);
  ts::SaveStore store(kFolder, files);
  files.Put(store.PathOf("pass"), encrypted);
  kSaveReader.Refuses("SaveStore::Contains",
                      [&] { (void)store.Contains(kGameKey, "pass", &other); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // OpenSSL sets up its tables on first use; doing that here keeps it out of
  // the leak check of the first input.
  const std::string encrypted = ts::EncryptSaveText("{}", kFuzzOnlyPassword);
  (void)ts::DecryptSaveText(encrypted, kFuzzOnlyPassword);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::optional<Json> root = CheckPlainText(input);
  CheckStore(input, "non", nullptr, root, kMostInputKeys);
  CheckEncrypted(input, root);
  return 0;
}
