// Shadows in a real window under a virtual X display. The renderer keeps the
// shadows of what stands still from frame to frame and draws only what moves
// over them, and keeps the light's view while the sun turns a little; none of
// that may show: a yard scrubbed through its day looks as it does when the
// game is started at that moment, and the shadows are really there.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_backend.h"
#include "platform/ui/slider.h"
#include "play_area_pixels.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::DifferingPixels;
using testing::GameFixture;
using testing::PlayAreaPixels;
using testing::Sketch;
using testing::Target;

// A post that stands still, a crate that crosses the yard and a ground they
// throw their shadows on, under a sun that swings from one side of the yard
// to the other over the level's ten seconds.
testing::LevelSketch Yard(bool castShadows) {
  auto post = Target("Post", {-3, 1.5f, 0});
  post.size = 1.5f;
  auto crate = Target("Crate", {3, 1, -3});
  crate.size = 1.2f;
  crate.movesTo = Vec3(2, 1, 3);
  testing::LevelSketch level = Sketch(castShadows ? "Yard" : "YardWithoutShadows", {post, crate});
  level.edit = [castShadows](nlohmann::json& file) {
    for (auto& target : file["children"][0]["children"]) {
      target["components"][0]["castShadows"] = castShadows;
      target["components"][0]["color"] = {0.8, 0.3, 0.2, 1.0};
    }
    file["children"].push_back(
        {{"name", "Ground"},
         {"position", {0, -0.25, 0}},
         {"scale", {18, 0.5, 18}},
         {"components",
          {{{"type", "MeshRenderer"}, {"mesh", "box"}, {"color", {0.9, 0.9, 0.85, 1}}}}}});
    file["children"].push_back({{"name", "Sun"}, {"rotation", {40, -70, 0}}});
    file["components"].push_back({{"type", "Lighting"}, {"sun", "Sun"}});
    for (auto& component : file["components"]) {
      if (component["type"] != "TimelinePlayer") continue;
      component["tracks"].push_back({{"target", "Sun"},
                                     {"property", "rotation"},
                                     {"keys", {{0, 40, -70, 0}, {5, 65, 0, 0}, {10, 35, 70, 0}}}});
    }
  };
  return level;
}

// The slider values the frames are taken at.
const std::vector<float> kMoments = {0.0f, 0.35f, 0.6f, 1.0f};

class Yards {
 public:
  explicit Yards(bool castShadows) {
    DesktopWindowOptions options;
    options.vsync = false;
    auto backend = std::make_unique<DesktopBackend>(options);
    desktop_ = backend.get();
    game_ = std::make_unique<GameFixture>(
        std::vector{Yard(castShadows)}, GameFixture::Profile::kReturningPlayer, std::move(backend));
    game_->Start();
    game_->Step(5);
  }

  // The slider moved to `value` in `steps` frames, one step a frame as a
  // player drags it, then the frame once the timeline has followed it and
  // the shadows have caught up with the sun (KeptMapRebuild: at most two
  // rebuilds after the last step).
  FramePixels FrameAt(float value, int steps) {
    Slider& slider = game_->session().timeSlider();
    const float from = slider.value();
    for (int step = 1; step <= steps; ++step) {
      slider.SetValue(from + (value - from) * static_cast<float>(step) / static_cast<float>(steps));
      game_->Step();
    }
    game_->Step(8);
    desktop_->KeepNextFrame();
    game_->Step();
    EXPECT_TRUE(desktop_->keptFrame().has_value());
    return desktop_->keptFrame().value_or(FramePixels{});
  }

  const std::vector<std::string>& errors() const { return game_->errors; }

 private:
  DesktopBackend* desktop_ = nullptr;
  std::unique_ptr<GameFixture> game_;
};

TEST(ShadowDrawing, AYardScrubbedThroughItsDayLooksAsWhenStartedAtThatMoment) {
  // Scrubbed: there and back over the whole day first, so that every kept
  // shadow, moved crate and turned sun is behind the frames.
  std::vector<FramePixels> scrubbed;
  {
    Yards yard(true);
    yard.FrameAt(1.0f, 60);
    yard.FrameAt(0.0f, 60);
    for (float moment : kMoments) scrubbed.push_back(yard.FrameAt(moment, 20));
    EXPECT_TRUE(yard.errors().empty()) << yard.errors().front();
  }
  std::vector<FramePixels> jumped;
  std::vector<FramePixels> unshadowed;
  for (float moment : kMoments) {
    // One game at a time: the engine is one per process.
    jumped.push_back(Yards(true).FrameAt(moment, 1));
    unshadowed.push_back(Yards(false).FrameAt(moment, 1));
  }
  for (std::size_t i = 0; i < kMoments.size(); ++i) {
    const int pixels = PlayAreaPixels(jumped[i]);
    // The shadows are there: at least a few hundred pixels of ground dark.
    EXPECT_GT(DifferingPixels(jumped[i], unshadowed[i], 0.1f), 300) << "at " << kMoments[i];
    // The same picture up to the edges of the shadows, which the kept light
    // view may place a pixel or two aside.
    EXPECT_LT(DifferingPixels(scrubbed[i], jumped[i], 0.1f), pixels / 400) << "at " << kMoments[i];
  }
}

}  // namespace
}  // namespace ts
