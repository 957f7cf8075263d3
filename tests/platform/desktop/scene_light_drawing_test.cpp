// A level at night, drawn in a real window under a virtual X display: a lamp
// that glows shows bright while the crate beside it stays in the dark, and the
// level's sky track changes what the screen shows behind them.
#include <memory>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_backend.h"
#include "platform/ui/slider.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

constexpr Vec3 kNightSky{0.02f, 0.03f, 0.08f};
constexpr Vec3 kDawnSky{0.95f, 0.55f, 0.25f};

bool Near(Vec3 a, Vec3 b) {
  constexpr float kTolerance = 0.04f;
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
         std::abs(a.b - b.b) <= kTolerance;
}

float Brightness(Vec3 c) {
  return (c.r + c.g + c.b) / 3.0f;
}

// Two white boxes under a faint moon; the lamp glows; over the level's ten
// seconds the sky goes from night to dawn.
testing::LevelSketch NightYard() {
  testing::LevelSketch level =
      Sketch("NightYard", {Target("Lamp", {-3, 0, 0}), Target("Crate", {3, 0, 0})});
  level.edit = [](nlohmann::json& file) {
    file["components"].push_back({{"type", "Lighting"},
                                  {"lightIntensity", 0.05},
                                  {"ambientColor", {0.04, 0.04, 0.06}},
                                  {"skyColor", {kNightSky.r, kNightSky.g, kNightSky.b}}});
    file["children"][0]["children"][0]["components"][0]["emission"] = {1.0, 0.85, 0.5};
    for (auto& component : file["components"]) {
      if (component["type"] != "TimelinePlayer") continue;
      component["tracks"].push_back({{"target", "."},
                                     {"property", "sky"},
                                     {"keys",
                                      {{0, kNightSky.r, kNightSky.g, kNightSky.b},
                                       {10, kDawnSky.r, kDawnSky.g, kDawnSky.b}}}});
    }
  };
  return level;
}

class NightScene : public ::testing::Test {
 protected:
  NightScene() {
    DesktopWindowOptions options;
    options.vsync = false;
    auto backend = std::make_unique<DesktopBackend>(options);
    desktop = backend.get();
    game = std::make_unique<GameFixture>(
        std::vector{NightYard()}, GameFixture::Profile::kReturningPlayer, std::move(backend));
    game->Start();
    game->Step(5);
  }

  // The screen with the time slider at `value`, once the timeline has followed it.
  FramePixels FrameAt(float value) {
    game->session().timeSlider().SetValue(value);
    game->Step(3);
    desktop->KeepNextFrame();
    game->Step();
    EXPECT_TRUE(desktop->keptFrame().has_value());
    return desktop->keptFrame().value_or(FramePixels{});
  }

  Vec3 At(const FramePixels& frame, Vec2 point) const {
    return frame.At(static_cast<int>(point.x), static_cast<int>(point.y));
  }

  DesktopBackend* desktop = nullptr;
  std::unique_ptr<GameFixture> game;
};

TEST_F(NightScene, TheLampGlowsWhileTheCrateBesideItStaysDark) {
  const FramePixels frame = FrameAt(0.0f);
  const Vec3 lamp = At(frame, game->ScreenPointOf("Lamp"));
  const Vec3 crate = At(frame, game->ScreenPointOf("Crate"));
  EXPECT_GT(Brightness(lamp), 0.8f) << lamp.r << ", " << lamp.g << ", " << lamp.b;
  EXPECT_LT(Brightness(crate), 0.12f) << crate.r << ", " << crate.g << ", " << crate.b;
  // The glow keeps the lamp's own warm tint.
  EXPECT_GT(lamp.r, lamp.b + 0.2f);
  EXPECT_TRUE(game->errors.empty()) << game->errors.front();
}

TEST_F(NightScene, TheSkyTrackTurnsNightToDawn) {
  const Vec2 open{30, 480};  // left of the lamp: nothing but sky
  const Vec3 night = At(FrameAt(0.0f), open);
  EXPECT_TRUE(Near(night, kNightSky)) << night.r << ", " << night.g << ", " << night.b;
  const Vec3 dawn = At(FrameAt(1.0f), open);
  EXPECT_TRUE(Near(dawn, kDawnSky)) << dawn.r << ", " << dawn.g << ", " << dawn.b;
  // And back: the same moment shows the same sky.
  const Vec3 again = At(FrameAt(0.0f), open);
  EXPECT_TRUE(Near(again, night)) << again.r << ", " << again.g << ", " << again.b;
}

}  // namespace
}  // namespace ts
