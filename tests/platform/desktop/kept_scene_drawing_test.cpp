// The kept scene in a real window under a virtual X display. While the camera
// holds still, what stands still is drawn once into a kept picture and lit
// from it every frame; none of that may show: a frame lit from the kept
// picture looks as the same moment drawn object by object (as every frame is
// while the camera moves), glow, glass, mirrored shapes and shadows alike.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera.h"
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

nlohmann::json Box(const char* name, Vec3 at, Vec3 scale, nlohmann::json renderer) {
  renderer["type"] = "MeshRenderer";
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"scale", {scale.x, scale.y, scale.z}},
          {"components", {renderer}}};
}

// A post, a crate that crosses the yard, a lamp that glows, a pane of glass
// in front of a wall, a mirrored ramp and the ground, under a sun that turns
// over the level's ten seconds.
testing::LevelSketch Yard() {
  auto post = Target("Post", {-3, 1.5f, 0});
  post.size = 1.5f;
  auto crate = Target("Crate", {3, 1, -3});
  crate.size = 1.2f;
  crate.movesTo = Vec3(2, 1, 3);
  testing::LevelSketch level = Sketch("KeptYard", {post, crate});
  level.edit = [](nlohmann::json& file) {
    for (auto& target : file["children"][0]["children"])
      target["components"][0]["color"] = {0.8, 0.3, 0.2, 1.0};
    auto& children = file["children"];
    children.push_back(
        Box("Ground", {0, -0.25f, 0}, {18, 0.5f, 18}, {{"color", {0.9, 0.9, 0.85, 1}}}));
    children.push_back(
        Box("Lamp", {0, 0.6f, -4}, {0.8f, 1.2f, 0.8f},
            {{"mesh", "sphere"}, {"color", {0.3, 0.3, 0.2, 1}}, {"emission", {0.9, 0.8, 0.3}}}));
    children.push_back(Box("Wall", {-1, 1, 4}, {4, 2, 0.3f}, {{"color", {0.2, 0.4, 0.8, 1}}}));
    children.push_back(
        Box("Glass", {-1, 1, 2.5f}, {5, 2.5f, 0.1f}, {{"color", {0.9, 1.0, 0.9, 0.4}}}));
    children.push_back(Box("Ramp", {4, 0.5f, 2}, {-1.5f, 1, 2},
                           {{"mesh", "wedge"}, {"color", {0.4, 0.7, 0.3, 1}}}));
    children.push_back({{"name", "Sun"}, {"rotation", {40, -70, 0}}});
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

class KeptYard {
 public:
  KeptYard() {
    DesktopWindowOptions options;
    options.vsync = false;
    auto backend = std::make_unique<DesktopBackend>(options);
    desktop_ = backend.get();
    game_ = std::make_unique<GameFixture>(
        std::vector{Yard()}, GameFixture::Profile::kReturningPlayer, std::move(backend));
    game_->Start();
    game_->Step(5);
  }

  void MoveTo(float value) {
    game_->session().timeSlider().SetValue(value);
    game_->Step(10);  // the timeline there, the shadows caught up with the sun
  }

  // The next frame, which the kept picture lights once the camera has held
  // still for a frame.
  FramePixels Kept() {
    game_->Step(2);
    return Keep();
  }

  // The next frame, drawn object by object: the camera was somewhere else
  // the frame before (a hair to the side, which no pixel shows).
  FramePixels DrawnAsItIs() {
    Transform& camera = Camera::main(game_->engine())->transform();
    const Vec3 at = camera.localPosition();
    camera.SetLocalPosition(at + Vec3(1e-4f, 0, 0));
    game_->Step();
    camera.SetLocalPosition(at);
    return Keep();
  }

  const std::vector<std::string>& errors() const { return game_->errors; }

 private:
  FramePixels Keep() {
    desktop_->KeepNextFrame();
    game_->Step();
    EXPECT_TRUE(desktop_->keptFrame().has_value());
    return desktop_->keptFrame().value_or(FramePixels{});
  }

  DesktopBackend* desktop_ = nullptr;
  std::unique_ptr<GameFixture> game_;
};

TEST(KeptSceneDrawing, AFrameLitFromTheKeptPictureLooksAsOneDrawnObjectByObject) {
  KeptYard yard;
  for (float moment : {0.0f, 0.4f, 1.0f}) {
    SCOPED_TRACE(moment);
    yard.MoveTo(moment);
    const FramePixels kept = yard.Kept();
    const FramePixels drawn = yard.DrawnAsItIs();
    const int pixels = PlayAreaPixels(kept);
    // The facing is kept to eight bits a half and the depth to 24: a
    // shadow's edge may fall a pixel aside, nothing more.
    EXPECT_LT(DifferingPixels(kept, drawn, 0.08f), pixels / 1000);
    EXPECT_EQ(DifferingPixels(kept, drawn, 0.3f), 0);
    // And the kept picture holds from one frame to the next.
    EXPECT_EQ(DifferingPixels(yard.Kept(), kept, 0.02f), 0);
  }
  EXPECT_TRUE(yard.errors().empty()) << yard.errors().front();
}

}  // namespace
}  // namespace ts
