// AdsService: the advertising service as the game sees it. For now it keeps
// the player's consents; showing advertisements arrives with the ads work.
#pragma once

namespace ts {

class Engine;

class AdsService {
 public:
  static AdsService& Of(Engine& engine);

  void SetAdsConsent(bool consent) { adsConsent_ = consent; }
  void SetCcpaConsent(bool consent) { ccpaConsent_ = consent; }
  bool adsConsent() const { return adsConsent_; }
  bool ccpaConsent() const { return ccpaConsent_; }

 private:
  bool adsConsent_ = false;
  bool ccpaConsent_ = false;
};

}  // namespace ts
