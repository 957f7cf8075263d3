/*
 * Loads the level, guide, terms, language and sound state at Awake, keeps it in memory and writes
 * changes through to the save files. Reads go through LoadFile, which sets a damaged file aside
 * and tries again, or holds an unreadable one; writes go through Save, which reports a SaveError
 * and returns, so the caller carries on. Awake has to run first, since it sets `pass`, which reads
 * and writes of the secret file use. Delayed and tween callbacks hold a Ref to the component and
 * check it before use. SettingsManager loads the same settings for its links and changes the
 * language through PlayerSetting.
 */
#include "profile/player_setting.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "ads/ads_service.h"
#include "control/player_controller.h"
#include "frame/application_background_observer.h"
#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/audio_listener.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "platform/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_tweens.h"
#include "profile/comfort.h"
#include "profile/save_notice.h"
#include "profile/save_service.h"

namespace ts {
namespace {

// SaveLevel moves guideNum on only while it is 0 to 2. A larger number means the guide is over, so
// 3 (2 raised by one) and 5 have the same effect in this file.
constexpr std::uint8_t kGuideStepLimit = 2;
constexpr std::uint16_t kGuideEndLevel = 2;
constexpr std::uint8_t kGuideFinished = 5;
constexpr std::int32_t kCoinCap = 2'140'000'000;
constexpr int kPulseTweenId = 0;
// Both sizes have the same height, so the pulse grows in width alone, from 100 to 300.
constexpr Vec2 kPulseStartSize{100.0f, 80.0f};
constexpr Vec2 kPulseEndSize{300.0f, 80.0f};
constexpr float kPulseSeconds = 1.0f;
constexpr float kGuideButtonDelay = 2.0f;
constexpr float kGuideFadeSeconds = 1.0f;
constexpr float kRestoreControlDelay = 0.5f;

PlayerController& Controller(const GameObject& object) {
  auto* controller = object.GetComponent<PlayerController>();
  if (controller == nullptr)
    throw std::runtime_error("'" + object.path() + "' has no PlayerController");
  return *controller;
}

// The step child of the guide panel with that index, or null.
GameObject* GuideStep(CanvasGroup& panel, int index) {
  Transform& transform = panel.transform();
  // guideNum can be 5 once the guide is finished, and CloseGuide passes it on as it is, so the
  // index is checked before GetChild.
  if (index < 0 || index >= transform.childCount()) return nullptr;
  return &transform.GetChild(index).gameObject();
}

}  // namespace

// ---------------------------------------------------------------- save store

namespace {

// Main file, ".tmp.bak", ".tmp": each damaged candidate goes aside in turn.
constexpr int kMostCandidates = 3;

// The last part of a store message, the system's own words ("Permission
// denied"), short enough for the notice.
std::string ShortReason(const std::string& message) {
  constexpr std::size_t kLongest = 60;
  // The search runs from the end, so "cannot open a: b: Permission denied" gives "Permission
  // denied". The +2 steps over the colon and the space; a message without that pair is used whole.
  const std::size_t colon = message.rfind(": ");
  std::string reason = colon == std::string::npos ? message : message.substr(colon + 2);
  if (reason.size() > kLongest) reason = reason.substr(0, kLongest) + "...";
  return reason;
}

}  // namespace

// The message grows as the move is tried, so a single warning tells which file failed, why, and
// where it went or why it stayed. An exception from the move is caught here, so the load that
// called this goes on.
bool PlayerSetting::SetAside(const char* file, const std::string& reason) {
  SaveStore& store = SaveService::Of(engine());
  std::string message =
      "save file '" + store.PathOf(file).string() + "' cannot be used (" + reason + ")";
  bool moved = false;
  try {
    if (auto kept = store.QuarantineDamaged(file)) {
      message += "; kept it as '" + kept->string() + "'";
      moved = true;
    }
  } catch (const std::exception& error) {
    message += std::string("; could not move it aside either: ") + error.what();
  }
  message += moved ? "; that part of the profile comes from a complete earlier copy if one is "
                     "left, else starts afresh"
                   : "; that part of the profile starts afresh";
  engine().log().Warning(message);
  Trace::Of(engine()).Emit("save file set aside", {{"file", file}});
  return moved;
}

// `read` can run up to three times, once per candidate, so it must start afresh each time and hand
// over its results only after its last read has succeeded. kUsable says that defaults may be
// written, not that anything was read: it is also the answer when the last candidate was damaged.
PlayerSetting::FileState PlayerSetting::LoadFile(const char* file,
                                                 const std::function<void(SaveStore&)>& read) {
  SaveStore& store = SaveService::Of(engine());
  // SetAside runs before the count is compared, so a third damaged candidate is moved away too,
  // and then the loop ends without a fourth read.
  for (int candidate = 1;; ++candidate) {
    try {
      read(store);
      return FileState::kUsable;
    } catch (const SaveDamaged& error) {
      // Once it is aside, the next read finds a complete leftover of an
      // interrupted write, if there is one, or no file.
      if (!SetAside(file, error.what()) || candidate == kMostCandidates) return FileState::kUsable;
    } catch (const SaveError& error) {
      const std::string reason = ShortReason(error.what());
      engine().log().Warning("save file '" + store.PathOf(file).string() + "' cannot be read (" +
                             reason + "); it is left as it is and the game plays on without it");
      Trace::Of(engine()).Emit("save file held", {{"file", file}});
      ShowUnsavedNotice(std::string("\"") + file + "\" cannot be read (" + reason + ")");
      return FileState::kHeld;
    }
  }
}

// A null `settings` means a plain-text write. The "save" event goes out only once the write has
// succeeded; a failed write sends "save failed" with the file and key but no value.
template <SaveValue T>
void PlayerSetting::Save(const char* key, const T& value, const char* file,
                         const ProfileSettings* settings) {
  try {
    SaveService::Of(engine()).Write(key, value, file, settings);
  } catch (const SaveError& error) {
    ReportUnsaved(error.what());
    Trace::Of(engine()).Emit("save failed", {{"file", file}, {"key", key}});
    return;
  }
  nlohmann::json event{{"file", file}, {"key", key}};
  if (settings == nullptr) {  // values of the encrypted file never go out
    // The choice is made at compile time, so a SaveDateTime goes out as its tick count and the
    // direct assignment to JSON is not compiled for it.
    if constexpr (std::is_same_v<T, SaveDateTime>) {
      event["value"] = value.ticks;
    } else {
      event["value"] = value;
    }
  }
  Trace::Of(engine()).Emit("save", std::move(event));
}

// The log gets the whole message, while the player sees only its last part.
void PlayerSetting::ReportUnsaved(const std::string& reason) {
  engine().log().Warning("progress cannot be saved: " + reason);
  ShowUnsavedNotice(ShortReason(reason));
}

void PlayerSetting::ShowUnsavedNotice(const std::string& reason) {
  if (unsavedShown_) return;
  // Set before the notice is looked up, so a scene without one logs that warning once as well.
  // LoadFile and ReportUnsaved share the flag: a file held at load uses up the one notice of the
  // run.
  unsavedShown_ = true;
  if (SaveNotice* notice = FindSaveNotice(engine())) {
    notice->Show(reason);
  } else {
    engine().log().Warning("the scene has no save notice to tell the player");
  }
}

// ---------------------------------------------------------------- profile load

void PlayerSetting::Awake() {
  settings_ = *engine().resources().Load<GameSettings>(GameSettings::kPath);
  // This has to be in place before the first read of the secret file just below; SaveLevel and
  // SaveCoin later pass the same settings.
  pass = ProfileSettings{ProfileSettings::Encryption::kAes, settings_.savePassword};

  std::optional<std::uint16_t> storedLevel;
  const FileState secretState = LoadFile(kSecretFile, [&](SaveStore& store) {
    if (store.Contains("level", kSecretFile, &pass)) {
      storedLevel = store.Read<std::uint16_t>("level", kSecretFile, &pass);
    }
  });
  // A held file may still contain the real level, so the default is written only when the file is
  // usable. The optional tells "no level stored" apart from a stored level 0.
  const bool secretWritable = secretState == FileState::kUsable;
  if (storedLevel) {
    levelNum = *storedLevel;
  } else if (secretWritable) {
    Save("level", levelNum, kSecretFile, &pass);
  }
  // "non" is read whole before any of it is used or written: when one of its
  // keys cannot be used, the file is set aside untouched and all of its values
  // start afresh, so the profile never mixes values of a file that is gone with
  // the defaults written in its place.
  std::optional<bool> storedRandom;
  std::optional<bool> storedAccept;
  std::optional<std::uint8_t> storedGuide;
  std::optional<std::uint8_t> storedLanguage;
  std::optional<bool> storedMute;
  const FileState plainState = LoadFile(kPlainFile, [&](SaveStore& store) {
    std::optional<bool> random;
    std::optional<bool> accept;
    std::optional<std::uint8_t> guide;
    std::optional<std::uint8_t> language;
    std::optional<bool> mute;
    if (store.Contains("random", kPlainFile)) random = store.Read<bool>("random", kPlainFile);
    if (store.Contains("accept", kPlainFile)) accept = store.Read<bool>("accept", kPlainFile);
    if (store.Contains("guide", kPlainFile)) guide = store.Read<std::uint8_t>("guide", kPlainFile);
    if (store.Contains("language", kPlainFile)) {
      language = store.Read<std::uint8_t>("language", kPlainFile);
    }
    if (store.Contains("Mute", kPlainFile)) mute = store.Read<bool>("Mute", kPlainFile);
    // Handed over only after the last read: if "Mute" proves damaged after "random" was read,
    // storedRandom is still empty when the next candidate is tried.
    storedRandom = random;
    storedAccept = accept;
    storedGuide = guide;
    storedLanguage = language;
    storedMute = mute;
  });
  const bool plainWritable = plainState == FileState::kUsable;
  if (storedRandom) {
    isRandom = *storedRandom;
  } else {
    isRandom = false;
    if (plainWritable) Save("random", false, kPlainFile, nullptr);
  }
  if (storedAccept) {
    isAccept = *storedAccept;
  } else {
    isAccept = false;
    if (plainWritable) Save("accept", false, kPlainFile, nullptr);
  }
  // The player's own choices of language and sound come back with the
  // profile; a first run reads the system's language. Neither is written here.
  TakeLanguage(storedLanguage);
  if (storedMute) {
    isMute = *storedMute;
    AudioListener::Of(engine()).ApplyMute(isMute);
  }
  if (isAccept) {
    engine().Destroy(*terms);
  } else {
    terms->SetActive(true);
  }
  if (storedGuide) {
    guideNum = *storedGuide;
  } else if (plainWritable) {
    Save("guide", guideNum, kPlainFile, nullptr);
  }
  // From 3 up the panel is destroyed, which is why StartGuide checks its own limit before it
  // touches the guide.
  if (guideNum < 3) {
    StartGuide();
  } else {
    engine().Destroy(guide->gameObject());
  }
  ApplicationBackgroundObserver* observer = ApplicationBackgroundObserver::Instance();
  if (observer == nullptr) throw std::runtime_error("the background observer was not set up");
  observer->ChangedBackgroundStatus.Subscribe(
      ApplicationBackgroundObserver::Handler::Bind(*this, &PlayerSetting::OnBackgroundChanged));
}

// ---------------------------------------------------------------- progression

void PlayerSetting::SaveLevel() {
  // This comes before levelNum changes, because it asks which level was just completed. Starting
  // from guide 0, completing level 0 gives 1, level 1 gives 2, and level 2 goes straight to 5.
  if (guideNum <= kGuideStepLimit) {
    guideNum =
        levelNum == kGuideEndLevel ? kGuideFinished : static_cast<std::uint8_t>(guideNum + 1);
    Save("guide", guideNum, kPlainFile, nullptr);
  }
  const std::uint16_t previous = levelNum;
  Random& random = Random::Of(engine());
  // Random order draws again until the number differs from the level just played, so no level
  // follows itself here. In order, 28 leads to 29; after 29 the order has run out, so isRandom is
  // set and saved, and later calls and later runs take this first branch.
  if (isRandom) {
    do {
      levelNum = static_cast<std::uint16_t>(random.Range(0, kRandomLevelCount));
    } while (levelNum == previous);
  } else if (previous < kLastOrderedLevel) {
    levelNum = static_cast<std::uint16_t>(previous + 1);
  } else {
    levelNum = static_cast<std::uint16_t>(random.Range(0, kRandomLevelCount));
    isRandom = true;
    Save("random", true, kPlainFile, nullptr);
  }
  Save("level", levelNum, kSecretFile, &pass);
}

// ---------------------------------------------------------------- records

void PlayerSetting::LoadRecord(std::uint16_t level) {
  LevelRecord record;
  // A damaged "records" goes aside like the other files; an unreadable one is
  // held, and the levels screen shows no records rather than wrong ones.
  LoadFile(kRecordsFile, [&](SaveStore& store) {
    LevelRecord read;
    const std::string timeKey = RecordTimeKey(level);
    const std::string starsKey = RecordStarsKey(level);
    if (store.Contains(timeKey, kRecordsFile)) {
      read.bestSeconds = store.Read<std::int32_t>(timeKey, kRecordsFile);
    }
    if (store.Contains(starsKey, kRecordsFile)) {
      read.stars = store.Read<std::uint8_t>(starsKey, kRecordsFile);
    }
    record = read;
  });
  // Values no completion writes are not believed.
  if (record.bestSeconds && *record.bestSeconds < 0) record.bestSeconds.reset();
  if (record.stars > 3) record.stars = 3;
  // This has to follow the two checks above. A file with time -5 and 9 stars loses the time, has
  // its stars cut to 3 and then set to 0, so a loaded record with stars has a time too.
  if (!record.bestSeconds) record.stars = 0;
  records_[level] = record;
}

// LoadRecord stores a record even when the file had none or could not be read, so the file is
// asked once per level. The returned reference stays valid as other levels are added, since a
// std::map does not move its entries.
const LevelRecord& PlayerSetting::RecordOf(std::uint16_t level) {
  if (!records_.contains(level)) LoadRecord(level);
  return records_[level];
}

void PlayerSetting::SaveRecord(std::uint16_t level, float seconds) {
  // Called for its effect: it loads the stored best first. Without it, records_[level] would
  // create an empty record, and a slower time would then replace the one in the file.
  RecordOf(level);
  LevelRecord& record = records_[level];
  // Adding 0.5 before the cast rounds to the nearest second: 61.4 gives 61 and 61.6 gives 62. The
  // clamp keeps the value inside the 32-bit range, outside which the cast is undefined. Stars use
  // the time before rounding, so 60.3 is kept as 60 seconds but earns two stars.
  const auto whole = static_cast<std::int32_t>(std::clamp(seconds, 0.0f, 2.0e9f) + 0.5f);
  const std::uint8_t stars = StarsFor(seconds);
  if (!record.bestSeconds || whole < *record.bestSeconds) {
    record.bestSeconds = whole;
    // The key is a temporary string that lives until the end of this statement, so its pointer is
    // valid during Save but must not be kept beyond it.
    Save(RecordTimeKey(level).c_str(), whole, kRecordsFile, nullptr);
  }
  if (stars > record.stars) {
    record.stars = stars;
    Save(RecordStarsKey(level).c_str(), stars, kRecordsFile, nullptr);
  }
}

// An empty endingSeen_ means the file has not been asked yet. A missing key or a held file counts
// as not seen, and that answer is kept, so the file is not read again.
bool PlayerSetting::EndingSeen() {
  if (!endingSeen_) {
    bool seen = false;
    LoadFile(kRecordsFile, [&](SaveStore& store) {
      if (store.Contains(kEndingKey, kRecordsFile))
        seen = store.Read<bool>(kEndingKey, kRecordsFile);
    });
    endingSeen_ = seen;
  }
  return *endingSeen_;
}

void PlayerSetting::SaveEndingSeen() {
  endingSeen_ = true;
  Save(kEndingKey, true, kRecordsFile, nullptr);
}

bool PlayerSetting::HasReached(std::uint16_t level) const {
  return isRandom || level <= levelNum;
}

void PlayerSetting::SaveCoin(std::int32_t amount) {
  if (coin > kCoinCap) return;
  // Past the 32-bit range the count stops at its end instead of wrapping.
  const std::int64_t sum = static_cast<std::int64_t>(coin) + amount;
  // For example, 2'140'000'000 coins still pass the check above; adding 100'000'000 gives
  // 2'240'000'000 in 64 bits, which is kept as 2'147'483'647. Later calls leave that count as it
  // is.
  coin = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  Save("coin", coin, kSecretFile, &pass);
}

void PlayerSetting::SavePlayerLv(std::int32_t delta) {
  const std::int64_t sum = static_cast<std::int64_t>(playerLv) + delta;
  // The clamp comes before the narrowing to a byte: 36 plus 300 is 336, which would wrap to 80,
  // but is kept as 36.
  playerLv = static_cast<std::uint8_t>(std::clamp<std::int64_t>(sum, 1, 36));
  Save("lv", playerLv, kPlainFile, nullptr);
}

void PlayerSetting::TakeLanguage(std::optional<std::uint8_t> stored) {
  std::optional<Language> language = stored ? LanguageFromNumber(*stored) : std::nullopt;
  if (stored && !language) {
    engine().log().Warning("the profile's language " + std::to_string(*stored) +
                           " is none the game has; the system's language is used");
  }
  // Reached with nothing stored or with a number the game lacks. The result is not saved, so until
  // SaveLanguage writes a choice, each run follows the system's language anew.
  if (!language) language = LanguageFromTag(engine().application().systemLanguage());
  languageNum = static_cast<std::uint8_t>(*language);
  if (Localizer* localizer = FindLocalizer(engine())) localizer->SetLanguage(*language);
}

void PlayerSetting::SaveLanguage(std::int32_t languageId) {
  languageNum = static_cast<std::uint8_t>(languageId);
  if (Localizer* localizer = FindLocalizer(engine())) {
    localizer->SetLanguage(LanguageFromNumber(languageNum).value_or(Language::kEnglish));
  }
  Save("language", languageNum, kPlainFile, nullptr);
}

// Flips the current state instead of taking a new one, so a second call undoes the first.
void PlayerSetting::SaveSE() {
  isMute = !isMute;
  AudioListener::Of(engine()).ApplyMute(isMute);
  Save("Mute", isMute, kPlainFile, nullptr);
}

// ---------------------------------------------------------------- guide

void PlayerSetting::StartGuide() {
  if (guideNum > kGuideStepLimit) return;
  Tweens& tweens = Tweens::Of(engine());
  // The pulse has a fixed id, so this stops one left by an earlier start, and CloseGuide can stop
  // it without keeping a handle to the tween.
  tweens.Kill(kPulseTweenId);
  // Number 2 shows the same step as 1. The file keeps 2 until SaveLevel writes the next number,
  // which after level 2 is 5 from either value.
  if (guideNum >= 2) guideNum = 1;  // in memory only
  CanvasGroup& panel = *guide;
  // EndGuide fades the panel to 0, so a later start has to bring the alpha back, or the step would
  // be active but invisible.
  if (panel.alpha != 1.0f) panel.alpha = 1.0f;
  panel.gameObject().SetActive(true);
  GameObject* step = GuideStep(panel, guideNum);
  if (step == nullptr)
    throw std::runtime_error("the guide panel has no step " + std::to_string(guideNum));
  step->SetActive(true);
  Trace::Of(engine()).Emit("guide step shown", {{"step", guideNum}});
  // Step 0 has no pulse and no delayed button. Past this point guideNum is 1, and that step needs
  // a second child with a RectTransform.
  if (guideNum == 0) return;

  auto& pulse = *step->transform().GetChild(1).gameObject().GetComponent<RectTransform>();
  if (ReducesMotion(engine())) {
    pulse.sizeDelta = kPulseEndSize;  // with less motion asked for it stands still, at full length
  } else {
    pulse.sizeDelta = kPulseStartSize;
    SizeTo(pulse, kPulseEndSize, kPulseSeconds)
        .SetLoops(-1, LoopType::kRestart)
        .SetUpdate(true)
        .SetId(kPulseTweenId);
  }
  const Ref<PlayerSetting> self(this);
  tweens.DelayedCall(
      kGuideButtonDelay,
      [self] {
        if (PlayerSetting* profile = self.get()) profile->EnableGuideButton();
      },
      true);
}

// Runs two seconds after StartGuide, when the panel may be gone or guideNum may have moved on.
// Panel, step and button are therefore looked up afresh, and a missing one ends the call quietly.
void PlayerSetting::EnableGuideButton() {
  CanvasGroup* panel = guide.get();
  if (panel == nullptr) return;
  if (GameObject* step = GuideStep(*panel, guideNum)) {
    if (auto* button = step->GetComponent<Button>()) button->interactable = true;
  }
}

void PlayerSetting::EndGuide() {
  const Ref<PlayerSetting> self(this);
  // The pulse and the panel stay active during the one-second fade; CloseGuide stops and hides
  // them only when it completes, so the guide does not vanish at a stroke.
  FadeAlpha(*guide, 0.0f, kGuideFadeSeconds).SetUpdate(true).OnComplete([self] {
    if (PlayerSetting* profile = self.get()) profile->CloseGuide();
  });
}

void PlayerSetting::CloseGuide() {
  Tweens::Of(engine()).Kill(kPulseTweenId);
  CanvasGroup& panel = *guide;
  panel.gameObject().SetActive(false);
  if (GameObject* step = GuideStep(panel, guideNum)) step->SetActive(false);
  Trace::Of(engine()).Emit("guide closed", {{"step", guideNum}});
}

// ---------------------------------------------------------------- terms and links

void PlayerSetting::CloseTerms() {
  AdsService& ads = AdsService::Of(engine());
  ads.SetAdsConsent(true);
  ads.SetCcpaConsent(true);
  engine().Destroy(*terms);
  // The saved flag makes the next run's Awake destroy the panel instead of showing it. If this
  // write fails, the terms show again in the next run.
  isAccept = true;
  Save("accept", true, kPlainFile, nullptr);
  Trace::Of(engine()).Emit("terms accepted");
  const Ref<PlayerSetting> self(this);
  Tweens::Of(engine()).DelayedCall(
      kRestoreControlDelay,
      [self] {
        if (PlayerSetting* profile = self.get()) profile->RestoreControl();
      },
      true);
}

void PlayerSetting::RestoreControl() {
  Controller(gameObject()).isControl = true;
}

void PlayerSetting::NextAppAds() {
  // Goes round 0, 1, 2, 0, in step with the three entries of appLinks; a number above 2 also
  // returns to 0.
  appAds = appAds >= 2 ? 0 : static_cast<std::uint8_t>(appAds + 1);
  Save("appAds", appAds, kPlainFile, nullptr);
}

void PlayerSetting::AppURL() {
  // appAds is a public byte that other code can set, so it is checked before it indexes the three
  // links.
  if (appAds <= 2) OpenLink(engine(), settings_.appLinks[appAds]);
}

void SettingsManager::Awake() {
  TakeSettingsLinks();
}

void SettingsManager::TakeSettingsLinks() {
  // Each link is filled on its own: a scene that gives only privacyLink keeps it and takes
  // termsLink from the settings. Once both are set, further calls return without loading anything.
  if (!privacyLink.empty() && !termsLink.empty()) return;
  const auto settings = engine().resources().Load<GameSettings>(GameSettings::kPath);
  if (privacyLink.empty()) privacyLink = settings->privacyLink;
  if (termsLink.empty()) termsLink = settings->termsLink;
}

void SettingsManager::SwitchLanguage() {
  PlayerSetting* setting = engine().FindObjectOfType<PlayerSetting>();
  if (setting == nullptr) return;
  // A number that names no language counts as English, so the press then leads to Chinese.
  const Language now = LanguageFromNumber(setting->languageNum).value_or(Language::kEnglish);
  const Language next = now == Language::kEnglish ? Language::kChinese : Language::kEnglish;
  setting->SaveLanguage(static_cast<std::int32_t>(next));
}

void SettingsManager::OnPrivacy() {
  TakeSettingsLinks();
  OpenLink(engine(), privacyLink);
}

void SettingsManager::OnServices() {
  TakeSettingsLinks();
  OpenLink(engine(), termsLink);
}

bool OpenLink(Engine& engine, const std::string& url) {
  const bool opened = engine.application().OpenURL(url);
  Trace::Of(engine).Emit(opened ? "url opened" : "url refused", {{"url", url}});
  if (!opened)
    engine.log().Warning("refused to open '" + url + "': only http and https addresses open");
  return opened;
}

// ---------------------------------------------------------------- connectivity gate

void PlayerSetting::OnBackgroundChanged(bool isBackground) {
  // The network is checked only on the return to the foreground, so a halted game also resumes
  // only on such a return, not at the moment the connection comes back.
  if (!isBackground) CheckConnection();
}

// The two branches set the same three things, control, notice and time scale, to opposite values,
// so whatever is added to the halt needs its counterpart in the resume. The resume runs on each
// return with a network, whether or not a halt came before.
void PlayerSetting::CheckConnection() {
  PlayerController& controller = Controller(gameObject());
  if (engine().application().internetReachability() == NetworkReachability::kNotReachable) {
    controller.isControl = false;
    network->SetEnabled(true);
    engine().time().SetTimeScale(0.0f);
    Trace::Of(engine()).Emit("gate halted");
  } else {
    engine().time().SetTimeScale(1.0f);
    network->SetEnabled(false);
    controller.isControl = true;
    Trace::Of(engine()).Emit("gate resumed");
  }
}

}  // namespace ts
