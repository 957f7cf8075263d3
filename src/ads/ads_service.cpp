#include "ads/ads_service.h"

#include "platform/engine.h"

namespace ts {

AdsService& AdsService::Of(Engine& engine) { return engine.Context<AdsService>(); }

}  // namespace ts
