/*
 * Paces advertisements by a deadline and a count of restarts, both held in memory, with the
 * deadline also written to the save. An interstitial offer passes once the deadline is behind or
 * the restarts exceed their threshold. When an interstitial closes, or a rewarded video is
 * completed, a new deadline is set and the count starts again from zero; sound comes back on
 * either kind of close.
 */
#include "ads/ads_manager.h"

#include <string>

#include "ads/ads_clock.h"
#include "ads/ads_service.h"
#include "platform/audio/audio_device.h"
#include "platform/audio_listener.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "profile/player_setting.h"
#include "profile/save_service.h"

namespace ts {

void AdsManager::Awake() {
  AdsService::Of(engine()).InitAds();
}

void AdsManager::Start() {
  playerSetting = gameObject().GetComponent<PlayerSetting>();
  // Needs playerSetting from the line above, since SaveAdTime reads its pass.
  SaveAdTime(kStartMinutes);
  Invoke("PresentBanner", 1.0f);
}

void AdsManager::SaveAdTime(std::uint8_t minutes) {
  countRestart = 0;
  const std::int64_t now = AdsClock::Of(engine()).Now();
  const std::int64_t later = now + static_cast<std::int64_t>(minutes) * AdsClock::kTicksPerMinute;
  nextAdTime = SaveDateTime{later < SaveDateTime::kMaxTicks ? later : SaveDateTime::kMaxTicks};
  // The pacing runs from memory; a failed save must not stop the start (and
  // with it the banner) or a closed callback.
  try {
    SaveService::Of(engine()).Write(kAdTimeKey, nextAdTime, PlayerSetting::kSecretFile,
                                    &playerSetting->pass);
  } catch (const SaveError& error) {
    playerSetting->ReportUnsaved(error.what());
  }
}

void AdsManager::SaveAdTimeFromUi(std::int32_t minutes) {
  if (minutes < 0 || minutes > 255) {
    engine().log().Warning("AdsManager: SaveAdTime was given " + std::to_string(minutes) +
                           ", not a number of minutes from 0 to 255");
    return;
  }
  SaveAdTime(static_cast<std::uint8_t>(minutes));
}

void AdsManager::LevelRestartCount() {
  ++countRestart;
}

bool AdsManager::MayShowInterstitial() const {
  // Strictly later: at the exact tick of nextAdTime, only the restart count can let the ad
  // through.
  if (AdsClock::Of(engine()).Now() > nextAdTime.ticks) return true;
  return countRestart > kRestartThreshold;
}

void AdsManager::InterAd() {
  ++interstitialOffers;
  if (!MayShowInterstitial()) return;
  RequestAd(kInterstitial);
  PresentBanner();
}

void AdsManager::RewardAd(std::int32_t kind) {
  // Keeps the low eight bits, so 257 becomes 1 and -1 becomes 255.
  rewardKind = static_cast<std::uint8_t>(static_cast<std::uint32_t>(kind) & 0xFFu);
  RequestAd(kRewardedVideo);
}

void AdsManager::RequestAd(std::uint8_t kind) {
  AdsService& ads = AdsService::Of(engine());
  // The callbacks test this Ref before use, because an ad may close after the component is gone.
  Ref<AdsManager> self(this);
  if (kind == kInterstitial) {
    if (!ads.HasInterstitial()) return;
    // The game goes silent when the advertisement covers it, not before: the
    // last find's chime is heard through the lead.
    ads.PlayInterstitial(
        [self] {
          if (self) self->OnInterstitialClosed();
        },
        kInterstitialLeadSeconds,
        [self] {
          if (self) AudioListener::Of(self->engine()).HoldSilent();
        });
  } else if (kind == kRewardedVideo) {
    if (!ads.HasRewardedVideo()) return;
    // Silenced only once a video is known to be ready; the early return above would otherwise
    // leave the game mute with no callback to release it.
    AudioListener::Of(engine()).HoldSilent();
    ads.PlayRewardedVideo([self](bool completed) {
      if (self) self->OnRewardedClosed(completed);
    });
  }
}

void AdsManager::PresentBanner() {
  AdsService::Of(engine()).PlaceBanner(BannerPosition::kBottom, BannerType::kSmart);
}

void AdsManager::RestoreSound() {
  AudioListener::Of(engine()).Release(playerSetting && playerSetting->isMute);
  AudioDevice::Of(engine()).ApplyListener();
}

void AdsManager::OnInterstitialClosed() {
  RestoreSound();
  SaveAdTime(kInterstitialMinutes);
}

void AdsManager::OnRewardedClosed(bool completed) {
  RestoreSound();
  // A video left early keeps the old deadline and restart count.
  if (completed) SaveAdTime(kRewardedMinutes);
}

}  // namespace ts
