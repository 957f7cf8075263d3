// PlayerSetting: the player's profile on the game controller object.
//
// It loads the profile from the two save files when it awakes ("non" in
// plain text, "pass" encrypted), writes every change at once, moves the
// player from level to level, runs the tutorial guide over the first levels,
// shows the first-run terms, opens the game's outbound links, and halts the
// game behind a notice when it comes back to the foreground without a network.
//
// A save file that was read and cannot be used (damaged, or encrypted under
// another password) is kept aside under a new name and reported; that part of
// the profile comes from a complete leftover of an interrupted write if there
// is one, else starts afresh. A save file that cannot be read at all (no
// permission, an I/O error, not a regular file) is no damage: it stays where
// it is, untouched, the game plays on from the defaults in memory, and the
// load writes no defaults over it. A write that fails never stops what called
// it: the value stays in memory (the next write of its key writes the value
// then current), and the player is told once per run that progress cannot be
// saved (SaveNotice).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "profile/game_settings.h"
#include "profile/level_record.h"
#include "profile/profile_settings.h"
#include "profile/save_store.h"

namespace ts {

class PlayerSetting final : public Component {
 public:
  static constexpr std::string_view kTypeName = "PlayerSetting";
  static constexpr const char* kPlainFile = "non";
  static constexpr const char* kSecretFile = "pass";
  static constexpr const char* kRecordsFile = "records";
  static constexpr const char* kEndingKey = "ending";
  static constexpr std::uint16_t kLastOrderedLevel = 29;
  static constexpr int kRandomLevelCount = 30;

  std::uint8_t playerLv = 0;
  std::uint16_t levelNum = 0;
  std::int32_t coin = 0;
  std::uint8_t languageNum = 0;
  std::uint8_t appAds = 0;
  std::uint8_t guideNum = 0;
  bool isMute = false;
  bool isRandom = false;
  bool isAccept = false;
  ProfileSettings pass;
  // A completed level being played again from the levels screen: built in
  // place of levelNum, and its completion leaves the progression alone.
  std::optional<std::uint16_t> replayLevel;

  // The profile load.
  void Awake() override;

  // Progression and counters.
  void SaveLevel();
  void SaveCoin(std::int32_t amount);
  void SavePlayerLv(std::int32_t delta);
  void SaveLanguage(std::int32_t languageId);
  void SaveSE();

  // Best records, per catalogue index; read from "records" at the first ask.
  const LevelRecord& RecordOf(std::uint16_t level);
  // Keeps a completion when it beats the record: a shorter time, more stars.
  void SaveRecord(std::uint16_t level, float seconds);
  // Whether the player has reached the level: completed it, or it is the
  // one to play next. In random order every level has been reached.
  bool HasReached(std::uint16_t level) const;
  // Whether the closing screen of the last level played in order has shown;
  // kept in "records" as "ending" (bool), read at the first ask.
  bool EndingSeen();
  void SaveEndingSeen();

  // Tutorial guide.
  void StartGuide();
  void EndGuide();

  // Terms and links.
  void CloseTerms();
  void NextAppAds();
  void AppURL();

  // Connectivity gate.
  void OnBackgroundChanged(bool isBackground);

  // A save of the profile failed (here or in the ad pacing): logs why and, the
  // first time in this run, shows the player the save notice.
  void ReportUnsaved(const std::string& reason);

  Canvas* networkNotice() const { return network.get(); }
  GameObject* termsPanel() const { return terms.get(); }
  CanvasGroup* guidePanel() const { return guide.get(); }

  static void Reflect(TypeBuilder<PlayerSetting>& type) {
    type.Field("network", &PlayerSetting::network)
        .Field("terms", &PlayerSetting::terms)
        .Field("guide", &PlayerSetting::guide)
        .Operation("SaveLevel", &PlayerSetting::SaveLevel)
        .Operation("SaveCoin", &PlayerSetting::SaveCoin)
        .Operation("SavePlayerLv", &PlayerSetting::SavePlayerLv)
        .Operation("SaveLanguage", &PlayerSetting::SaveLanguage)
        .Operation("SaveSE", &PlayerSetting::SaveSE)
        .Operation("StartGuide", &PlayerSetting::StartGuide)
        .Operation("EndGuide", &PlayerSetting::EndGuide)
        .Operation("CloseTerms", &PlayerSetting::CloseTerms)
        .Operation("NextAppAds", &PlayerSetting::NextAppAds)
        .Operation("AppURL", &PlayerSetting::AppURL);
  }

 private:
  // The stored language when it is one the game has, else the system's: into
  // languageNum and the interface.
  void LoadRecord(std::uint16_t level);
  std::map<std::uint16_t, LevelRecord> records_;
  std::optional<bool> endingSeen_;
  void TakeLanguage(std::optional<std::uint8_t> stored);
  void CloseGuide();
  void EnableGuideButton();
  void RestoreControl();
  void CheckConnection();

  // The save store. A load reads one file whole through `read`; a damaged file
  // is set aside (and a leftover of an interrupted write tried in its place),
  // an unreadable one is held: kept, reported, and not written by the load.
  enum class FileState { kUsable, kHeld };
  FileState LoadFile(const char* file, const std::function<void(SaveStore&)>& read);
  // False when the file is not there to move (or could not be moved).
  bool SetAside(const char* file, const std::string& reason);
  void ShowUnsavedNotice(const std::string& reason);
  template <SaveValue T>
  void Save(const char* key, const T& value, const char* file, const ProfileSettings* settings);

  Ref<Canvas> network;
  Ref<GameObject> terms;
  Ref<CanvasGroup> guide;
  GameSettings settings_;
  bool unsavedShown_ = false;
};

// SettingsManager: the settings screen's privacy and terms links, which the
// welcome (terms) panel's buttons use too. The welcome panel shows before the
// settings screen has ever been opened, when this component has not awoken, so
// the links are also taken from the game's settings at the press.
class SettingsManager final : public Component {
 public:
  static constexpr std::string_view kTypeName = "SettingsManager";

  std::string privacyLink;  // from the game's settings unless the scene gives one
  std::string termsLink;

  void Awake() override;
  void OnPrivacy();
  void OnServices();
  // The language button: the other language, saved with the profile.
  void SwitchLanguage();

  static void Reflect(TypeBuilder<SettingsManager>& type) {
    type.Field("privacyLink", &SettingsManager::privacyLink)
        .Field("termsLink", &SettingsManager::termsLink)
        .Operation("OnPrivacy", &SettingsManager::OnPrivacy)
        .Operation("OnServices", &SettingsManager::OnServices)
        .Operation("SwitchLanguage", &SettingsManager::SwitchLanguage);
  }

 private:
  // Fills the links the scene left empty from the game's settings.
  void TakeSettingsLinks();
};

// Opens an address and traces it; false when the address is refused.
bool OpenLink(Engine& engine, const std::string& url);

}  // namespace ts
