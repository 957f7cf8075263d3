// AdsService: the game's own local advertising service. No ad network is
// reachable, so it behaves as a mediation service would towards the game:
//
// - InitAds starts it once (later calls do nothing). Before it no advertisement
//   is requested: Has* answer false and PlaceBanner is refused.
// - Interstitials and rewarded videos "load" `loadDelaySeconds` of real time
//   after a request; each load fills with probability `fillRate` (a draw of
//   Random::Of(engine)), or always / never when the fill is forced. A load that
//   does not fill is requested again after the same delay. After a show the
//   next one starts loading when it closes.
// - Play* hands the advertisement to the presenter (see ads_presenter.h). An
//   interstitial may be given a lead: it is taken at once (it shows, as the
//   game sees it, and Has* answer false) and goes on the screen that many
//   seconds of real time later, so that what the player just did is seen
//   first; its close button's seconds count from then. The
//   closed callback runs exactly once, on the main loop, in the after-update
//   phase of the frame in which the presenter reports the close (never inside
//   Play* or inside the presenter's report). Playing with nothing
//   loaded closes at once: the callback runs in the same way, not completed.
// - The consents are remembered across launches in the data folder's
//   "ads_consent.json" ({"ads": bool, "ccpa": bool}), written to a temporary
//   file, flushed and moved into place. InitAds reads them back; a damaged file
//   is reported as a warning and moved aside to "ads_consent.json.damaged-<n>"
//   (the lowest n not taken, never over an earlier copy). A file that cannot
//   be read (no permission, not a regular file) is reported and left alone.
//
// All timings run on real time, so advertisements show while the game's time
// scale is 0. Requests, loads, shows, closes and consents go to the trace:
//   {"event": "adRequest", "kind": "interstitial" | "rewardedVideo" | "banner"}
//   {"event": "adLoaded" | "adNoFill", "kind": ...}
//   {"event": "adShow", "kind": ...}
//   {"event": "adClose", "kind": ..., "completed": bool}
//   {"event": "adsConsent", "consent": "ads" | "ccpa", "value": bool}
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ads_presenter.h"

namespace ts {

class Engine;

// The "ads" object of assets/settings.json; every member is optional.
struct AdsSettings {
  float loadDelaySeconds = 2.0f;
  float fillRate = 1.0f;             // 0 to 1
  float interstitialSeconds = 5.0f;  // before the close button works
  float rewardedSeconds = 15.0f;     // the video's length

  // Throws std::invalid_argument naming a setting out of range.
  static AdsSettings FromJson(const nlohmann::json& ads);
};

enum class AdsFill { kSettings, kNone, kFull };
enum class AdKind { kInterstitial, kRewardedVideo };

class AdsService {
 public:
  static constexpr const char* kConsentFile = "ads_consent.json";
  static constexpr const char* kSettingsPath = "settings";

  static AdsService& Of(Engine& engine);

  // --- the game's operations
  void InitAds();
  bool HasInterstitial() const;
  // `leadSeconds` of real time pass before the presenter puts it on the screen.
  // `appeared` runs when it goes on the screen (at once without a lead).
  void PlayInterstitial(std::function<void()> closed, float leadSeconds = 0.0f,
                        std::function<void()> appeared = {});
  bool HasRewardedVideo() const;
  void PlayRewardedVideo(std::function<void(bool completed)> closed);
  void PlaceBanner(BannerPosition position, BannerType type);
  void SetAdsConsent(bool consent);
  void SetCcpaConsent(bool consent);

  // --- set-up, before InitAds: settings replace those of settings.json
  void SetSettings(const AdsSettings& settings) {
    settings_ = settings;
    settingsGiven_ = true;
  }
  const AdsSettings& settings() const { return settings_; }
  void ForceFill(AdsFill fill) { fill_ = fill; }
  // The presenter in use; null: the service's own timed presenter.
  void SetPresenter(AdsPresenter* presenter) { presenter_ = presenter; }
  AdsPresenter* presenter() const { return presenter_; }

  // --- from the presenter: what shows now has closed. Ignored when nothing shows.
  void Closed(bool completed);
  // The timed presenter closes what shows now (a rewarded video not completed).
  void CloseEarly();

  // --- what a test or tool looks at
  bool initialized() const { return initialized_; }
  bool adsConsent() const { return adsConsent_; }
  bool ccpaConsent() const { return ccpaConsent_; }
  std::optional<AdKind> showing() const { return showing_; }
  // What shows and is on the screen already (past its lead).
  std::optional<AdKind> onScreen() const { return presented_ ? showing_ : std::nullopt; }
  bool bannerShown() const { return bannerShown_; }
  int bannerRequests() const { return bannerRequests_; }
  int shows() const { return shows_; }

 private:
  struct Slot {
    bool loaded = false;
    bool loading = false;
    double due = 0.0;  // real time the load answers
  };

  void Attach(Engine& engine);
  void OnFrame();
  double Now() const;
  bool Fills();
  void Request(AdKind kind);
  Slot& SlotOf(AdKind kind) { return kind == AdKind::kInterstitial ? interstitial_ : rewarded_; }
  const Slot& SlotOf(AdKind kind) const {
    return kind == AdKind::kInterstitial ? interstitial_ : rewarded_;
  }
  void Show(AdKind kind, float leadSeconds);
  void Present();
  void Emit(const std::string& event, nlohmann::json fields) const;
  void LoadConsents();
  void SaveConsents();

  Engine* engine_ = nullptr;
  AdsSettings settings_;
  bool settingsGiven_ = false;
  AdsFill fill_ = AdsFill::kSettings;
  AdsPresenter* presenter_ = nullptr;
  bool initialized_ = false;
  bool adsConsent_ = false;
  bool ccpaConsent_ = false;
  Slot interstitial_;
  Slot rewarded_;
  std::optional<AdKind> showing_;
  bool presented_ = false;  // what shows has reached the presenter
  double presentAt_ = 0.0;  // real time it does, while it has not
  double shownAt_ = 0.0;    // real time it did
  bool closeEarly_ = false;
  std::function<void()> interstitialClosed_;
  std::function<void()> interstitialAppeared_;
  std::function<void(bool)> rewardedClosed_;
  std::vector<std::function<void()>> pending_;  // closed callbacks for the next frame
  bool bannerShown_ = false;
  int bannerRequests_ = 0;
  int shows_ = 0;
};

}  // namespace ts
