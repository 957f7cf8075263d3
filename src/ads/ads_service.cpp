/*
 * Simulates an advertising service as a small state machine driven by the real-time clock and a
 * frame handler. A request puts a slot into loading, OnFrame turns it into loaded or asks again, a
 * Play call takes it, and Closed frees the screen and requests the next one. The two full-screen
 * kinds share showing_, so only one can be taken at a time. Closed callbacks are not run where
 * they arise but queued in pending_, which OnFrame empties as its last step.
 */
#include "ads/ads_service.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/engine.h"
#include "platform/file_replacement.h"
#include "platform/numbered_aside.h"
#include "platform/random.h"
#include "platform/regular_file.h"
#include "platform/trace.h"

namespace ts {
namespace {

const char* NameOf(AdKind kind) {
  return kind == AdKind::kInterstitial ? "interstitial" : "rewardedVideo";
}

// Both ends of the range are allowed, and only a missing name gives the fallback: a null or a text
// under the name throws, as does a fillRate of 1.5.
float Setting(const nlohmann::json& ads, const char* name, float fallback, int min, int max) {
  const auto it = ads.find(name);
  if (it == ads.end()) return fallback;
  if (!it->is_number() || it->get<double>() < min || it->get<double>() > max) {
    throw std::invalid_argument(std::string("\"ads\": \"") + name + "\" must be a number from " +
                                std::to_string(min) + " to " + std::to_string(max) + ", not " +
                                it->dump());
  }
  return it->get<float>();
}

}  // namespace

AdsSettings AdsSettings::FromJson(const nlohmann::json& ads) {
  AdsSettings settings;
  if (ads.is_null()) return settings;
  if (!ads.is_object()) throw std::invalid_argument("\"ads\" must be a JSON object");
  settings.loadDelaySeconds = Setting(ads, "loadDelaySeconds", settings.loadDelaySeconds, 0, 600);
  settings.fillRate = Setting(ads, "fillRate", settings.fillRate, 0, 1);
  settings.interstitialSeconds =
      Setting(ads, "interstitialSeconds", settings.interstitialSeconds, 0, 600);
  settings.rewardedSeconds = Setting(ads, "rewardedSeconds", settings.rewardedSeconds, 0, 600);
  return settings;
}

AdsService& AdsService::Of(Engine& engine) {
  AdsService& service = engine.Context<AdsService>();
  // The first call for an engine ties the service to it; the null test keeps the frame handler
  // from being added twice.
  if (service.engine_ == nullptr) service.Attach(engine);
  return service;
}

void AdsService::Attach(Engine& engine) {
  engine_ = &engine;
  engine.AddFrameHandler(FramePhase::kAfterUpdate, [this] { OnFrame(); });
}

double AdsService::Now() const {
  return engine_->time().realtimeSinceStartup();
}

void AdsService::Emit(const std::string& event, nlohmann::json fields) const {
  Trace::Of(*engine_).Emit(event, std::move(fields));
}

void AdsService::InitAds() {
  if (initialized_) return;
  if (!settingsGiven_) {
    const Resources& resources = engine_->resources();
    const nlohmann::json document = resources.ReadJson(kSettingsPath);
    // For a document that is no object, end() stands for "not found", so one test below covers
    // both cases and passes a null, which gives the defaults.
    const auto ads = document.is_object() ? document.find("ads") : document.end();
    try {
      settings_ = AdsSettings::FromJson(ads != document.end() ? *ads : nlohmann::json());
    } catch (const std::invalid_argument& error) {
      throw AssetError(resources.FileOf(kSettingsPath).string() + ": " + error.what());
    }
  }
  // The consents are read before the trace event that reports them. Settings that were refused
  // have thrown by now with initialized_ still false, so InitAds can be called again.
  LoadConsents();
  initialized_ = true;
  Emit("adsInit", {{"adsConsent", adsConsent_}, {"ccpaConsent", ccpaConsent_}});
  Request(AdKind::kInterstitial);
  Request(AdKind::kRewardedVideo);
}

// Starts a load and gives up one already there. With a delay of 2 seconds, a request at 10.0 is
// answered by the first frame at or after 12.0.
void AdsService::Request(AdKind kind) {
  Slot& slot = SlotOf(kind);
  slot.loaded = false;
  slot.loading = true;
  slot.due = Now() + settings_.loadDelaySeconds;
  Emit("adRequest", {{"kind", NameOf(kind)}});
}

bool AdsService::Fills() {
  switch (fill_) {
    case AdsFill::kNone:
      return false;
    case AdsFill::kFull:
      return true;
    case AdsFill::kSettings:
      break;
  }
  // The two ends are decided without a draw, so they are exact. In between, a rate of 0.25 gives a
  // limit of 250000 out of 1000000 steps, and a draw below it fills.
  if (settings_.fillRate >= 1.0f) return true;
  if (settings_.fillRate <= 0.0f) return false;
  constexpr int kSteps = 1'000'000;
  return Random::Of(*engine_).Range(0, kSteps) < static_cast<int>(settings_.fillRate * kSteps);
}

bool AdsService::HasInterstitial() const {
  return initialized_ && !showing_ && interstitial_.loaded;
}

bool AdsService::HasRewardedVideo() const {
  return initialized_ && !showing_ && rewarded_.loaded;
}

void AdsService::PlayInterstitial(std::function<void()> closed, float leadSeconds,
                                  std::function<void()> appeared) {
  // This also covers a call before InitAds or while another advertisement shows. The callback is
  // still queued, so a caller waiting for it goes on, but `appeared` is dropped.
  if (!HasInterstitial()) {
    Emit("adClose",
         {{"kind", NameOf(AdKind::kInterstitial)}, {"completed", false}, {"shown", false}});
    if (closed) pending_.push_back(std::move(closed));
    return;
  }
  // Both callbacks must be stored before Show, which without a lead presents at once and runs
  // `appeared` from there.
  interstitialClosed_ = std::move(closed);
  interstitialAppeared_ = std::move(appeared);
  Show(AdKind::kInterstitial, leadSeconds);
}

void AdsService::PlayRewardedVideo(std::function<void(bool completed)> closed) {
  if (!HasRewardedVideo()) {
    Emit("adClose",
         {{"kind", NameOf(AdKind::kRewardedVideo)}, {"completed", false}, {"shown", false}});
    if (closed) pending_.push_back([closed = std::move(closed)] { closed(false); });
    return;
  }
  rewardedClosed_ = std::move(closed);
  Show(AdKind::kRewardedVideo, 0.0f);
}

// Takes the loaded advertisement and marks it as showing even during its lead, so that no second
// one can start meanwhile. A show at 20.0 with a lead of 1 second has presentAt_ at 21.0; a
// negative lead counts as none.
void AdsService::Show(AdKind kind, float leadSeconds) {
  SlotOf(kind).loaded = false;
  showing_ = kind;
  presented_ = false;
  presentAt_ = Now() + std::max(leadSeconds, 0.0f);
  closeEarly_ = false;
  ++shows_;
  if (leadSeconds <= 0.0f) Present();  // else OnFrame presents it once the lead has run
}

void AdsService::Present() {
  const AdKind kind = *showing_;
  presented_ = true;
  shownAt_ = Now();
  Emit("adShow", {{"kind", NameOf(kind)}});
  if (kind == AdKind::kInterstitial) {
    if (auto appeared = std::exchange(interstitialAppeared_, nullptr)) appeared();
  }
  if (presenter_ == nullptr) return;  // the timed presenter: see OnFrame
  if (kind == AdKind::kInterstitial) {
    presenter_->ShowInterstitial(settings_.interstitialSeconds);
  } else {
    presenter_->ShowRewardedVideo(settings_.rewardedSeconds);
  }
}

// Clears showing_ first, so a second report does nothing. The callback waits in pending_ together
// with its result, and the slot starts loading again whether or not the advertisement was
// completed.
void AdsService::Closed(bool completed) {
  if (!showing_) return;
  const AdKind kind = *showing_;
  showing_.reset();
  presented_ = false;
  interstitialAppeared_ = nullptr;  // closed before it appeared
  Emit("adClose", {{"kind", NameOf(kind)}, {"completed", completed}, {"shown", true}});
  if (kind == AdKind::kInterstitial) {
    if (auto closed = std::exchange(interstitialClosed_, nullptr))
      pending_.push_back(std::move(closed));
  } else if (auto closed = std::exchange(rewardedClosed_, nullptr)) {
    pending_.push_back([closed = std::move(closed), completed] { closed(completed); });
  }
  Request(kind);
}

// Only sets a flag, which OnFrame looks at when no presenter is set. Show clears it, so a call
// made while nothing shows does not cut the next advertisement short.
void AdsService::CloseEarly() {
  closeEarly_ = true;
}

void AdsService::OnFrame() {
  const double now = Now();
  for (AdKind kind : {AdKind::kInterstitial, AdKind::kRewardedVideo}) {
    Slot& slot = SlotOf(kind);
    if (!slot.loading || now < slot.due) continue;
    if (Fills()) {
      slot.loading = false;
      slot.loaded = true;
      Emit("adLoaded", {{"kind", NameOf(kind)}});
    } else {
      Emit("adNoFill", {{"kind", NameOf(kind)}});
      Request(kind);
    }
  }
  // The slack of a microsecond lets a frame that falls on the set time count despite rounding in
  // the sums.
  if (showing_ && !presented_ && now >= presentAt_ - 1e-6) Present();
  if (showing_ && presented_ && presenter_ == nullptr) {
    const bool interstitial = *showing_ == AdKind::kInterstitial;
    const double length = interstitial ? settings_.interstitialSeconds : settings_.rewardedSeconds;
    if (closeEarly_) {
      Closed(false);
    } else if (now - shownAt_ >= length - 1e-6) {
      Closed(!interstitial);
    }
  }
  // Swapping first lets a callback call Play again: what it queues goes into the emptied pending_
  // for the next frame and cannot disturb this loop. A close made further up in this frame is
  // already in the list.
  std::vector<std::function<void()>> due;
  due.swap(pending_);
  for (auto& closed : due) {
    try {
      closed();
    } catch (const std::exception& error) {
      engine_->log().Error(std::string("ads: a closed callback failed: ") + error.what());
    }
  }
}

void AdsService::PlaceBanner(BannerPosition position, BannerType type) {
  if (!initialized_) {
    engine_->log().Warning("ads: a banner was asked for before the service started; ignored");
    return;
  }
  ++bannerRequests_;
  Emit("adRequest", {{"kind", "banner"},
                     {"position", position == BannerPosition::kTop ? "top" : "bottom"},
                     {"type", type == BannerType::kBanner  ? "banner"
                              : type == BannerType::kSmart ? "smart"
                                                           : "adaptive"}});
  // Repeated requests are counted and traced but shown once. A fill forced to none leaves
  // bannerShown_ as it is, so a later request can still show the banner.
  if (bannerShown_ || fill_ == AdsFill::kNone) return;
  bannerShown_ = true;
  Emit("adShow", {{"kind", "banner"}});
  if (presenter_ != nullptr) presenter_->ShowBanner(position, type);
}

void AdsService::SetAdsConsent(bool consent) {
  adsConsent_ = consent;
  Emit("adsConsent", {{"consent", "ads"}, {"value", consent}});
  SaveConsents();
}

void AdsService::SetCcpaConsent(bool consent) {
  ccpaConsent_ = consent;
  Emit("adsConsent", {{"consent", "ccpa"}, {"value", consent}});
  SaveConsents();
}

void AdsService::SaveConsents() {
  const auto& folder = engine_->application().persistentDataPath();
  if (folder.empty()) return;  // no data folder: kept for this run only
  const nlohmann::json document{{"ads", adsConsent_}, {"ccpa", ccpaConsent_}};
  try {
    std::filesystem::create_directories(folder);
    ReplaceFile(folder / kConsentFile, document.dump() + "\n");
  } catch (const std::exception& error) {
    engine_->log().Warning(std::string("ads: the consents could not be saved: ") + error.what());
  }
}

void AdsService::LoadConsents() {
  const auto& folder = engine_->application().persistentDataPath();
  if (folder.empty()) return;
  const std::filesystem::path path = folder / kConsentFile;
  std::string text;
  try {
    text = ReadRegularFile(path, file_limits::kSaveFile);
  } catch (const FileReadError& error) {
    if (error.code() == ENOENT) return;  // none given yet
    // Not read is not damaged: the file stays, the consents start unset.
    engine_->log().Warning("ads: " + path.string() + " cannot be read (" + error.reason() +
                           "); it is left as it is and the consents start unset");
    return;
  }
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  // Broken JSON was parsed without exceptions into a discarded value, which is no object and fails
  // here. Each `contains` must come before its lookup, since operator[] on a const document needs
  // the key to exist.
  const bool good = document.is_object() && document.contains("ads") &&
                    document["ads"].is_boolean() && document.contains("ccpa") &&
                    document["ccpa"].is_boolean();
  if (good) {
    // Every change is written at once, so the file holds the latest values.
    adsConsent_ = document["ads"].get<bool>();
    ccpaConsent_ = document["ccpa"].get<bool>();
    return;
  }
  std::string kept;
  try {
    // Moving the file aside keeps the next save from overwriting its content. If the move fails,
    // the warning says so and start-up goes on.
    kept = "; it was kept as " + MoveAsideNumbered(path, ".damaged-").string();
  } catch (const std::system_error& error) {
    kept = std::string(" (it could not be moved aside: ") + error.what() + ")";
  }
  engine_->log().Warning("ads: " + path.string() + " is damaged and was ignored" + kept);
}

}  // namespace ts
