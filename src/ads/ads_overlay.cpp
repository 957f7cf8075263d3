/*
 * Shows advertisements by switching scene panels on and off, and tells the service when the player
 * has closed one. Showing a panel sets a single end time on the real-time clock; the countdown
 * texts, the close button and the close operations all derive from it, and Update refreshes them.
 * Showing also makes the panel the event system's modal, and closing clears it again before the
 * service hears of the close.
 */
#include "ads/ads_overlay.h"

#include <cmath>
#include <string>

#include "ads/ads_service.h"
#include "locale/localized_text.h"
#include "platform/engine.h"
#include "platform/ui/event_system.h"

namespace ts {

double AdsOverlay::Now() const {
  return engine().time().realtimeSinceStartup();
}

void AdsOverlay::Awake() {
  AdsService::Of(engine()).SetPresenter(this);
  if (interstitial) interstitial->SetActive(false);
  if (rewarded) rewarded->SetActive(false);
  if (rewardNotice) rewardNotice->SetActive(false);
}

void AdsOverlay::OnDestroy() {
  AdsService& service = AdsService::Of(engine());
  // Another overlay may have registered itself since; then this one must not unhook it or close
  // its advertisement.
  if (service.presenter() != this) return;
  service.SetPresenter(nullptr);
  // What shows goes with the overlay, its panel (the event system's modal)
  // too; the game hears that it closed.
  if (service.showing()) service.Closed(false);
}

float AdsOverlay::remainingSeconds() const {
  const double left = endsAt_ - Now();
  return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

void AdsOverlay::ShowInterstitial(float closableAfterSeconds) {
  endsAt_ = Now() + closableAfterSeconds;
  if (interstitial) interstitial->SetActive(true);
  EventSystem::Of(engine()).SetModal(interstitial.get());
  Refresh();
}

void AdsOverlay::ShowRewardedVideo(float lengthSeconds) {
  endsAt_ = Now() + lengthSeconds;
  if (rewarded) rewarded->SetActive(true);
  EventSystem::Of(engine()).SetModal(rewarded.get());
  Refresh();
}

void AdsOverlay::ShowBanner(BannerPosition /*position*/, BannerType /*type*/) {
  if (banner) banner->SetActive(true);
}

void AdsOverlay::Update() {
  Refresh();
  if (rewardNotice && rewardNotice->activeSelf() && Now() >= noticeEndsAt_) {
    rewardNotice->SetActive(false);
  }
}

void AdsOverlay::Refresh() {
  const float left = remainingSeconds();
  // Rounding up keeps the label at 1 or more while time is left: 4.2 seconds read as 5, 0.3 as 1.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  if (interstitial && interstitial->activeSelf()) {
    if (interstitialClose) interstitialClose->interactable = left <= 0.0f;
    if (interstitialLabel) {
      if (left > 0.0f) {
        ShowText(*interstitialLabel, "ads.close_in", {seconds}, "CLOSE IN " + seconds);
      } else {
        ShowText(*interstitialLabel, "close", {}, "CLOSE");
      }
    }
  }
  if (rewarded && rewarded->activeSelf() && rewardedLabel) {
    if (left > 0.0f) {
      ShowText(*rewardedLabel, "ads.reward_in", {seconds}, "REWARD IN " + seconds);
    } else {
      ShowText(*rewardedLabel, "ads.reward_earned", {}, "REWARD EARNED: TWO MINUTES WITHOUT ADS");
    }
  }
}

void AdsOverlay::CloseInterstitial() {
  AdsService& service = AdsService::Of(engine());
  // The active test makes a second press do nothing; the time test holds even if the operation is
  // called without the button.
  if (!interstitial || !interstitial->activeSelf() || remainingSeconds() > 0.0f) return;
  interstitial->SetActive(false);
  EventSystem::Of(engine()).SetModal(nullptr);
  if (service.showing() == AdKind::kInterstitial) service.Closed(false);
}

void AdsOverlay::CloseRewarded() {
  AdsService& service = AdsService::Of(engine());
  if (!rewarded || !rewarded->activeSelf()) return;
  // The time left decides the result: with a video of 15 seconds, a press after 14 reports false
  // and one after 15 reports true.
  const bool completed = remainingSeconds() <= 0.0f;
  rewarded->SetActive(false);
  EventSystem::Of(engine()).SetModal(nullptr);
  if (service.showing() == AdKind::kRewardedVideo) service.Closed(completed);
  if (completed && rewardNotice) {
    noticeEndsAt_ = Now() + noticeSeconds;
    rewardNotice->SetActive(true);
  }
}

}  // namespace ts
