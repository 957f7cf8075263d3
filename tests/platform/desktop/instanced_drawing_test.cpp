// Many objects of one shape in different colours, drawn in a real window
// under a virtual X display: the renderer draws them together, and each must
// look exactly as it does when it is the only one in the scene.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_backend.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

constexpr int kColumns = 4;
constexpr int kRows = 3;

std::string BallName(int index) {
  return "Ball" + std::to_string(index);
}

// Twelve balls on a grid, each in its own colour, casting no shadows (so
// that one ball's look cannot depend on its neighbours).
testing::LevelSketch Balls() {
  std::vector<testing::TargetSketch> targets;
  for (int i = 0; i < kColumns * kRows; ++i) {
    auto ball = Target(BallName(i), {-4.5f + 3.0f * static_cast<float>(i % kColumns), 0,
                                     -3.0f + 3.0f * static_cast<float>(i / kColumns)});
    ball.size = 1.6f;
    targets.push_back(ball);
  }
  testing::LevelSketch level = Sketch("Balls", targets);
  level.edit = [](nlohmann::json& file) {
    int i = 0;
    for (auto& ball : file["children"][0]["children"]) {
      auto& renderer = ball["components"][0];
      renderer["mesh"] = "sphere";
      renderer["castShadows"] = false;
      const float step = static_cast<float>(i) / (kColumns * kRows - 1);
      renderer["color"] = {step, 1.0f - step, (i % 3) * 0.5f, 1.0f};
      ++i;
    }
  };
  return level;
}

class InstancedDrawing : public ::testing::Test {
 protected:
  InstancedDrawing() {
    DesktopWindowOptions options;
    options.vsync = false;
    auto backend = std::make_unique<DesktopBackend>(options);
    desktop = backend.get();
    game = std::make_unique<GameFixture>(
        std::vector{Balls()}, GameFixture::Profile::kReturningPlayer, std::move(backend));
    game->Start();
    game->Step(5);
  }

  FramePixels Frame() {
    game->Step(2);
    desktop->KeepNextFrame();
    game->Step();
    EXPECT_TRUE(desktop->keptFrame().has_value());
    return desktop->keptFrame().value_or(FramePixels{});
  }

  // The ball's middle and four points around it.
  std::vector<Vec3> BallPixels(const FramePixels& frame, int index) {
    const Vec2 centre = game->ScreenPointOf(BallName(index));
    std::vector<Vec3> pixels;
    for (Vec2 offset : {Vec2(0, 0), Vec2(-4, 0), Vec2(4, 0), Vec2(0, -4), Vec2(0, 4)}) {
      pixels.push_back(
          frame.At(static_cast<int>(centre.x + offset.x), static_cast<int>(centre.y + offset.y)));
    }
    return pixels;
  }

  DesktopBackend* desktop = nullptr;
  std::unique_ptr<GameFixture> game;
};

TEST_F(InstancedDrawing, EachBallLooksAsItDoesAlone) {
  const FramePixels together = Frame();
  constexpr int kBalls = kColumns * kRows;
  for (int alone = 0; alone < kBalls; ++alone) {
    for (int i = 0; i < kBalls; ++i) game->TargetObject(BallName(i)).SetActive(i == alone);
    const FramePixels single = Frame();
    const std::vector<Vec3> expected = BallPixels(single, alone);
    const std::vector<Vec3> seen = BallPixels(together, alone);
    for (std::size_t p = 0; p < expected.size(); ++p) {
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(seen[p][channel], expected[p][channel], 1.5f / 255.0f)
            << BallName(alone) << " point " << p << " channel " << channel;
      }
    }
  }
  // And the balls do differ: each one shows its own colour.
  const Vec3 first = BallPixels(together, 0)[0];
  const Vec3 last = BallPixels(together, kBalls - 1)[0];
  EXPECT_GT(last.r - first.r, 0.3f);
  EXPECT_GT(first.g - last.g, 0.3f);
  EXPECT_TRUE(game->errors.empty()) << game->errors.front();
}

}  // namespace
}  // namespace ts
