// AdsOverlay: the game scene's presenter of advertisements (see
// ads_presenter.h), on an object of its own with a canvas above the
// interface. Its parts are scene objects it switches on and off:
//
//   interstitial       full-screen panel; `interstitialClose` (a button) works
//                      once the interstitial's set seconds have run, and
//                      `interstitialLabel` counts them down
//   rewarded           full-screen panel with a countdown in `rewardedLabel`;
//                      `rewardedClose` closes it at any time: before the end
//                      of the countdown the video is not completed
//   banner             strip at the bottom of the screen, shown from the first
//                      banner request on
//   rewardNotice       a note over the game, for `noticeSeconds` after a
//                      rewarded video ran to its end, that its reward (the
//                      minutes without advertisements) was given; taps pass
//                      through it
//
// A full-screen panel is the event system's modal while it shows: the player's
// taps, drags and pinches reach neither the scene nor the game's interface,
// only the panel's close button. The banner is a strip and takes only the
// clicks on it.
//
// The buttons bind to CloseInterstitial and CloseRewarded. Countdowns run on
// real time (the overlay works while the game is halted).
#pragma once

#include "ads/ads_presenter.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace ts {

class AdsOverlay final : public Component, public AdsPresenter {
 public:
  static constexpr std::string_view kTypeName = "AdsOverlay";

  Ref<GameObject> interstitial;
  Ref<Button> interstitialClose;
  Ref<Text> interstitialLabel;
  Ref<GameObject> rewarded;
  Ref<Button> rewardedClose;
  Ref<Text> rewardedLabel;
  Ref<GameObject> banner;
  Ref<GameObject> rewardNotice;
  float noticeSeconds = 3.0f;

  AdsOverlay() = default;
  AdsOverlay(const AdsOverlay& other) = default;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void ShowInterstitial(float closableAfterSeconds) override;
  void ShowRewardedVideo(float lengthSeconds) override;
  void ShowBanner(BannerPosition position, BannerType type) override;

  // The buttons' operations.
  void CloseInterstitial();
  void CloseRewarded();

  // Real seconds left before the interstitial may close, or of the video.
  float remainingSeconds() const;

  static void Reflect(TypeBuilder<AdsOverlay>& type) {
    type.Field("interstitial", &AdsOverlay::interstitial)
        .Field("interstitialClose", &AdsOverlay::interstitialClose)
        .Field("interstitialLabel", &AdsOverlay::interstitialLabel)
        .Field("rewarded", &AdsOverlay::rewarded)
        .Field("rewardedClose", &AdsOverlay::rewardedClose)
        .Field("rewardedLabel", &AdsOverlay::rewardedLabel)
        .Field("banner", &AdsOverlay::banner)
        .Field("rewardNotice", &AdsOverlay::rewardNotice)
        .Field("noticeSeconds", &AdsOverlay::noticeSeconds)
        .Operation("CloseInterstitial", &AdsOverlay::CloseInterstitial)
        .Operation("CloseRewarded", &AdsOverlay::CloseRewarded);
  }

 private:
  double Now() const;
  void Refresh();

  double endsAt_ = 0.0;  // real time the close button works / the video ends
  double noticeEndsAt_ = 0.0;
};

}  // namespace ts
