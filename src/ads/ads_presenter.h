// AdsPresenter: how the ads service puts an advertisement on the screen.
//
// The service hands an advertisement to its presenter and the presenter tells
// the service, through AdsService::Closed, when the player is done with it.
// The game scene's AdsOverlay is the presenter while it exists; without one
// the service closes advertisements itself after their set durations.
#pragma once

namespace ts {

enum class BannerPosition { kTop, kBottom };
enum class BannerType { kBanner, kSmart, kAdaptive };

class AdsPresenter {
 public:
  virtual ~AdsPresenter() = default;

  // The close button works once `closableAfterSeconds` of real time have gone.
  virtual void ShowInterstitial(float closableAfterSeconds) = 0;
  // The video runs `lengthSeconds` of real time; closing it earlier is not completing it.
  virtual void ShowRewardedVideo(float lengthSeconds) = 0;
  virtual void ShowBanner(BannerPosition position, BannerType type) = 0;

 protected:
  AdsPresenter() = default;
  AdsPresenter(const AdsPresenter&) = default;
  AdsPresenter& operator=(const AdsPresenter&) = default;
};

}  // namespace ts
