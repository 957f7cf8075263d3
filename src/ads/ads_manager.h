// AdsManager: when the game shows advertisements, and silence while one shows.
//
// It runs its hooks before every other component (execution order -3): its
// awake starts the ads service, its start (after every awake, so the profile's
// "pass" settings exist) sets the first cooldown of 3 minutes and asks for the
// banner one second of game time later.
//
// The pacing rests on `nextAdTime`, a point on the device's local clock
// (AdsClock): an interstitial offered at a level completion (InterAd) shows
// when the clock is strictly later than it, or when more than 4 level restarts
// were counted since it was last set. It is set 3 minutes ahead at start, 1
// minute after an interstitial closes and 2 minutes after a rewarded video ran
// to its end, and each time it is written to "adTime" in the "pass" save file
// (a write that fails is reported to the profile and the pacing goes on).
// An interstitial offered at a completion goes on the screen a moment after
// the offer (kInterstitialLeadSeconds of real time), so that the player sees
// the last find land, its burst and its outline, before the advertisement
// covers them; it is handed to the service at the offer, so the pacing and
// the silence below run from the offer as before.
// The listener volume is held at 0 from handing an advertisement to the
// service until its closed callback (a mute toggle in between changes only the
// setting), and is then what the player's mute setting calls for: 0 if muted,
// 1 if not.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "profile/save_store.h"

namespace ts {

class PlayerSetting;

class AdsManager final : public Component {
 public:
  static constexpr std::string_view kTypeName = "AdsManager";
  static constexpr int kExecutionOrder = -3;

  // Ad kinds of RequestAd.
  static constexpr std::uint8_t kRewardedVideo = 0;
  static constexpr std::uint8_t kInterstitial = 1;
  // Cooldowns, in minutes.
  static constexpr std::uint8_t kStartMinutes = 3;
  static constexpr std::uint8_t kInterstitialMinutes = 1;
  static constexpr std::uint8_t kRewardedMinutes = 2;
  // More restarts than this allow an interstitial whatever the clock says.
  static constexpr std::uint8_t kRestartThreshold = 4;
  // Real seconds between a completion's interstitial and its showing: the
  // find's burst and the target's outline have shown by then.
  static constexpr float kInterstitialLeadSeconds = 1.0f;
  static constexpr const char* kAdTimeKey = "adTime";

  std::uint8_t countRestart = 0;
  Ref<PlayerSetting> playerSetting;
  std::uint8_t rewardKind = 0;
  SaveDateTime nextAdTime;
  // Level-completion offers made so far (for tests and tools).
  int interstitialOffers = 0;

  void Awake() override;
  void Start() override;

  void InterAd();
  void RewardAd(std::int32_t kind);
  void SaveAdTime(std::uint8_t minutes);
  void LevelRestartCount();

  bool MayShowInterstitial() const;
  void RequestAd(std::uint8_t kind);
  void PresentBanner();
  void OnInterstitialClosed();
  void OnRewardedClosed(bool completed);

  static void Reflect(TypeBuilder<AdsManager>& type) {
    type.Operation("InterAd", &AdsManager::InterAd)
        .Operation("RewardAd", &AdsManager::RewardAd)
        .Operation("LevelRestartCount", &AdsManager::LevelRestartCount)
        .Operation("SaveAdTime", &AdsManager::SaveAdTimeFromUi)
        .Operation("PresentBanner", &AdsManager::PresentBanner);
  }

 private:
  // UI bindings pass whole numbers as 32-bit; outside 0..255 is no number of
  // minutes, and is reported instead of wrapping.
  void SaveAdTimeFromUi(std::int32_t minutes);
  // After a close: the volume the mute setting calls for.
  void RestoreSound();
};

}  // namespace ts
