// AdsManager: paces advertisements. It runs its hooks before every other
// component (execution order -3). For now it only counts the interstitial
// offers the completions make; the ads service arrives later.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class AdsManager final : public Component {
 public:
  static constexpr std::string_view kTypeName = "AdsManager";
  static constexpr int kExecutionOrder = -3;

  int interstitialOffers = 0;

  // Shows an interstitial if one is due.
  void InterAd() { ++interstitialOffers; }
};

}  // namespace ts
