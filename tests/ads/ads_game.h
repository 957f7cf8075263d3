// AdsGame: the real game scene with the ads service's timings shortened, every
// load filling (unless a test says otherwise), the local clock in the test's
// hands and the trace collected. Advertisements show on the scene's overlay.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ads_clock.h"
#include "ads/ads_manager.h"
#include "ads/ads_overlay.h"
#include "ads/ads_service.h"
#include "audio/audio_manager.h"
#include "level/game_manager.h"
#include "platform/audio_listener.h"
#include "platform/input.h"
#include "platform/trace.h"
#include "platform/ui/rect_transform.h"
#include "profile/player_setting.h"
#include "profile/save_service.h"
#include "support/game_fixture.h"

namespace ts::testing {

constexpr std::int64_t kMinute = AdsClock::kTicksPerMinute;
constexpr std::int64_t kLaunch = 638'000'000'000'000'000;  // a morning in 2022, local time
constexpr int kLoadFrames = 40;                            // the test's load delay and more
// A completion's interstitial goes on the screen this many frames after the offer.
constexpr int kLeadFrames = static_cast<int>(AdsManager::kInterstitialLeadSeconds * 60.0f) + 1;

class AdsGame {
 public:
  explicit AdsGame(AdsFill fill = AdsFill::kSettings)
      : game({Sketch("Harbour", {Target("Gull", {0, 1, 0})}),
              Sketch("Farm", {Target("Cow", {0, 1, 0})})}) {
    AdsSettings settings;
    settings.loadDelaySeconds = 0.5f;
    settings.fillRate = 1.0f;
    settings.interstitialSeconds = 2.0f;
    settings.rewardedSeconds = 3.0f;
    ads().SetSettings(settings);
    ads().ForceFill(fill);
    AdsClock::Of(engine()).SetSource([this] { return now; });
    Trace::Of(engine()).SetSink([this](const nlohmann::json& event) { events.push_back(event); });
    game.Start();
    game.Step(70);  // over a second: the banner asked for, both loads answered
  }

  Engine& engine() { return game.engine(); }
  AdsService& ads() { return AdsService::Of(engine()); }
  AdsManager& manager() {
    return *game.session().profile().gameObject().GetComponent<AdsManager>();
  }
  AdsOverlay& overlay() { return *engine().FindObjectOfType<AdsOverlay>(); }
  AudioManager& audio() { return *game.session().game().AM; }
  float volume() { return AudioListener::Of(engine()).volume; }
  std::int64_t StoredAdTime() {
    return SaveService::Of(engine())
        .Read<SaveDateTime>("adTime", PlayerSetting::kSecretFile, &game.session().profile().pass)
        .ticks;
  }
  void Restarts(int count) {
    for (int i = 0; i < count; ++i) manager().LevelRestartCount();
  }
  void TapButton(const Ref<Button>& button) {
    game.Tap(button->gameObject().GetComponent<RectTransform>()->screenRect().center());
  }
  void PressKey(Key key) {
    InputFrame frame;
    frame.keysPressed = {key};
    game.session().headless().QueueInput(frame);
    game.Step();
  }
  // Puts a full-screen advertisement of that kind on the screen, as the
  // game asks for one: an interstitial at a level completion's offer after
  // enough restarts (and its lead), a rewarded video from the console's button.
  void Show(AdKind kind) {
    if (kind == AdKind::kInterstitial) {
      Restarts(5);
      manager().InterAd();
      game.Step(kLeadFrames);
    } else {
      manager().RewardAd(1);
    }
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e["event"] == event ? 1 : 0;
    return n;
  }

  std::int64_t now = kLaunch;
  std::vector<nlohmann::json> events;
  GameFixture game;
};

}  // namespace ts::testing
