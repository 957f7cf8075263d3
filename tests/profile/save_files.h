// The two save files of a data folder as a test reads and writes them,
// through a save store of the test's own beside the game's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/player_setting.h"
#include "profile/profile_settings.h"
#include "profile/save_file_system.h"
#include "profile/save_store.h"
#include "support/file_bytes.h"
#include "support/game_settings_file.h"

namespace ts::testing {

class SaveFiles {
 public:
  using Path = std::filesystem::path;

  explicit SaveFiles(const Path& directory) : directory_(directory), store_(directory, files_) {
    std::filesystem::create_directories(directory);
  }

  template <SaveValue T>
  T Plain(const char* key) {
    return store_.Read<T>(key, PlayerSetting::kPlainFile);
  }
  template <SaveValue T>
  T Secret(const char* key) {
    return store_.Read<T>(key, PlayerSetting::kSecretFile, &pass_);
  }
  bool HasPlain(const char* key) { return store_.Contains(key, PlayerSetting::kPlainFile); }
  bool HasSecret(const char* key) {
    return store_.Contains(key, PlayerSetting::kSecretFile, &pass_);
  }
  template <SaveValue T>
  void PutPlain(const char* key, T value) {
    store_.Write(key, value, PlayerSetting::kPlainFile);
  }
  template <SaveValue T>
  void PutSecret(const char* key, T value, const ProfileSettings* settings = nullptr) {
    store_.Write(key, value, PlayerSetting::kSecretFile, settings != nullptr ? settings : &pass_);
  }
  // The member names of "non", in file order.
  std::vector<std::string> PlainKeys() {
    const auto document = nlohmann::ordered_json::parse(Bytes(PlayerSetting::kPlainFile));
    std::vector<std::string> keys;
    for (const auto& member : document.items()) keys.push_back(member.key());
    return keys;
  }
  Path PathOf(const std::string& file) const { return directory_ / file; }
  std::string Bytes(const std::string& file) const { return Slurp(PathOf(file)); }
  bool Exists(const std::string& file) const { return std::filesystem::exists(PathOf(file)); }
  void Remove(const std::string& file) { std::filesystem::remove(PathOf(file)); }

 private:
  Path directory_;
  PosixSaveFileSystem files_;
  SaveStore store_;
  ProfileSettings pass_ = Pass();
};

// A returning player's profile: all four values the profile load reads.
inline void StoreAll(SaveFiles& files, std::uint16_t level, bool random, bool accept,
                     std::uint8_t guide) {
  files.PutSecret("level", level);
  files.PutPlain("random", random);
  files.PutPlain("accept", accept);
  files.PutPlain("guide", guide);
}

}  // namespace ts::testing
