// A made level's target pictures, drawn by the game itself in a real window
// under a virtual X display: each shows its own target's colour (a red and a
// blue car of one kit give pictures of different colours, where the kit's
// shelf picture would show both alike), the console's Sample shows the
// first, and each matches what timeseek_render_targets draws for the same
// object at the same moment; and drawing them leaves the level's kept
// shadows as they were, so that its frames later draw only what moves.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "app/game_session.h"
#include "app/target_moments.h"
#include "editor/kit_picture.h"
#include "editor/kit_shape.h"
#include "editor/level_edits.h"
#include "editor/level_writer.h"
#include "editor/try_made_level.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "pictures/picture_look.h"
#include "pictures/target_pictures.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine.h"
#include "platform/gl/draw_batches.h"
#include "platform/gl/scene_draw_counts.h"
#include "platform/kit_expansion.h"
#include "platform/scene_template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "support/engine_test.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"
#include "tools/render_targets/target_photographer.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;

// Rows top down, each channel 0..1.
struct Picture {
  int side = 0;
  std::vector<Vec3> pixels;
  Vec3 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * side + x)]; }
};

Picture FromFrame(const FramePixels& frame) {
  Picture picture;
  picture.side = frame.width;
  for (int y = frame.height - 1; y >= 0; --y) {
    for (int x = 0; x < frame.width; ++x) picture.pixels.push_back(frame.At(x, y));
  }
  return picture;
}

std::optional<Picture> ReadPng(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* rgb = stbi_load(file.c_str(), &width, &height, &channels, 3);
  if (rgb == nullptr || width != height) {
    stbi_image_free(rgb);
    return std::nullopt;
  }
  Picture picture;
  picture.side = width;
  for (int i = 0; i < width * height; ++i) {
    picture.pixels.emplace_back(rgb[i * 3] / 255.0f, rgb[i * 3 + 1] / 255.0f,
                                rgb[i * 3 + 2] / 255.0f);
  }
  stbi_image_free(rgb);
  return picture;
}

// The average colour of what is neither card nor ink: the target's own.
Vec3 TargetColour(const Picture& picture) {
  const Vec3 card(picture_look::kCardColor);
  Vec3 sum(0.0f);
  int count = 0;
  for (const Vec3& pixel : picture.pixels) {
    const float chroma =
        std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
    if (glm::length(pixel - card) < 0.1f || chroma < 0.15f) continue;
    sum += pixel;
    ++count;
  }
  return count > 0 ? sum / static_cast<float>(count) : Vec3(0.0f);
}

// Two cars of one kit, red and blue, both targets; the blue one arrives at
// 4 s, so its picture is taken at its own moment.
MadeLevel TwoCars() {
  LevelEdits edits;
  const std::string red = edits.Place("Car", KitPose{{-3, 0, 0}, 150, 2.0f, 1, true});
  const std::string blue = edits.Place("Car", KitPose{{3, 0, 0}, 210, 2.0f, 5, false});
  edits.Show(blue, 4.0, true);
  edits.MarkTarget(red);
  edits.MarkTarget(blue);
  return edits.level();
}

class MadeLevelPictures : public ::testing::Test {
 protected:
  // Tries the level in the game's window and keeps what it drew.
  void SetUp() override {
    DesktopWindowOptions options;
    options.vsync = false;
    options.visible = false;
    auto backend = std::make_unique<DesktopBackend>(options);
    DesktopBackend& desktop = *backend;
    GameFixture game(Levels(1), GameFixture::Profile::kReturningPlayer, std::move(backend));
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits",
                          game.dataPath().parent_path() / "Kits");
    game.Start();
    game.Step(2);
    KitShapeCache shapes(game.engine().resources());
    level = WriteGameLevel(
        TwoCars(), [&](std::string_view kit) -> const KitShape& { return shapes.Of(kit); },
        GameLevelOptions{"Cars", [](std::string_view kit) { return KitPicture(kit); }});
    GameManager& manager = game.session().game();
    TryMadeLevel(manager, level);
    game.Step(3);
    ASSERT_TRUE(IsTrying(manager));
    const LevelManager& built = *manager.currentLevel;
    for (std::size_t k = 0; k < built.samples.size(); ++k) {
      samples.push_back(built.samples[k].path);
      moments.push_back(TargetPictures::MomentOf(built.findTimes, k));
      const std::optional<FramePixels> drawn = desktop.ReadDrawnPicture(built.samples[k].path);
      ASSERT_TRUE(drawn.has_value()) << built.samples[k].path;
      drawnPictures.push_back(FromFrame(*drawn));
    }
    shownSample = testing::ObjectAt(game.engine(), "Canvas/Console/Sample")
                      .GetComponent<Image>()
                      ->sprite.path;
    errors = game.errors;
  }

  nlohmann::json level;
  std::vector<std::string> samples;
  std::vector<double> moments;
  std::vector<Picture> drawnPictures;
  std::string shownSample;
  std::vector<std::string> errors;
};

TEST_F(MadeLevelPictures, EachShowsItsOwnTargetsColour) {
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0], TargetPictures::SpriteOf(0));
  EXPECT_EQ(samples[1], TargetPictures::SpriteOf(1));
  EXPECT_EQ(shownSample, samples[0]);
  EXPECT_DOUBLE_EQ(moments[1], 12.0);  // the middle of 4 s to the level's end at 20 s
  const Vec3 red = TargetColour(drawnPictures[0]);
  const Vec3 blue = TargetColour(drawnPictures[1]);
  EXPECT_GT(red.r, red.b + 0.25f) << red.r << ", " << red.g << ", " << red.b;
  EXPECT_GT(blue.b, blue.r + 0.25f) << blue.r << ", " << blue.g << ", " << blue.b;
  // On the card, framed as every target picture is: the corners are card.
  for (const Picture& picture : drawnPictures) {
    EXPECT_EQ(picture.side, picture_look::kPictureSize);
    const Vec3 corner = picture.At(2, 2);
    EXPECT_LT(glm::length(corner - Vec3(picture_look::kCardColor)), 0.03f);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MadeLevelPictures, MatchWhatTheToolDrawsForTheSameObject) {
  ASSERT_EQ(drawnPictures.size(), 2u);
  const testing::ScratchDir scratch;
  DesktopWindowOptions window;
  window.width = TargetPhotographer::kFrameSize;
  window.height = TargetPhotographer::kFrameSize;
  window.vsync = false;
  window.visible = false;
  DesktopBackend backend(window);
  EngineConfig config;
  config.assetsPath = testing::EngineTest::AssetsPath();
  config.persistentDataPath = scratch.path() / "data";
  Engine engine(backend, std::move(config));
  RegisterGameComponents(engine.registry());
  TargetPhotographer photographer(backend, engine);
  const nlohmann::json expanded = WithKitsExpanded(level, engine.resources(), "the cars");
  const std::shared_ptr<const Template> cars = ReadTemplate(engine, expanded, "the cars");
  LevelMoments levelMoments{"Cars", {}};
  for (std::size_t k = 0; k < samples.size(); ++k) {
    levelMoments.targets.push_back({"Cars/" + std::to_string(k), samples[k], moments[k]});
  }
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const std::filesystem::path file = scratch.path() / ("Target" + std::to_string(k) + ".png");
    photographer.Take(*cars, levelMoments, k, file);
    const std::optional<Picture> tool = ReadPng(file);
    ASSERT_TRUE(tool.has_value());
    ASSERT_EQ(tool->side, drawnPictures[k].side);
    // Averaged over the picture, and far apart only along the contour: the
    // two draw the same picture, the game's from half as many rendered
    // pixels a side (the renderer's dark rim is a little wider there).
    double total = 0.0;
    int far = 0;
    for (std::size_t i = 0; i < tool->pixels.size(); ++i) {
      const Vec3 difference = glm::abs(tool->pixels[i] - drawnPictures[k].pixels[i]);
      total += (difference.r + difference.g + difference.b) / 3.0;
      if (std::max({difference.r, difference.g, difference.b}) > 0.25f) ++far;
    }
    const double mean = total / static_cast<double>(tool->pixels.size());
    EXPECT_LT(mean, 0.02) << "target " << k;
    EXPECT_LT(far, static_cast<int>(tool->pixels.size() / 50)) << "target " << k;
  }
}

// Three cars standing still, two of them the targets, and a fourth driving
// across the yard over the timeline.
MadeLevel ParkedCarsAndOneDriving() {
  LevelEdits edits;
  edits.MarkTarget(edits.Place("Car", KitPose{{-6, 0, 4}, 150, 2.0f, 1, true}));
  edits.MarkTarget(edits.Place("Car", KitPose{{0, 0, 4}, 210, 2.0f, 5, true}));
  edits.Place("Car", KitPose{{6, 0, 4}, 180, 2.0f, 3, true});
  const std::string driving = edits.Place("Car", KitPose{{-8, 0, -4}, 90, 2.0f, 2, true});
  edits.MoveTo(driving, 20.0, Vec3(8, 0, -4));
  return edits.level();
}

TEST(MadeLevelPictureShadows, AreDrawnAfterwardsOnlyForWhatMoves) {
  DesktopWindowOptions options;
  options.vsync = false;
  options.visible = false;
  GameFixture game(Levels(1), GameFixture::Profile::kReturningPlayer,
                   std::make_unique<DesktopBackend>(options));
  std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits",
                        game.dataPath().parent_path() / "Kits");
  game.Start();
  game.Step(2);
  KitShapeCache shapes(game.engine().resources());
  TryMadeLevel(game.session().game(),
               WriteGameLevel(
                   ParkedCarsAndOneDriving(),
                   [&](std::string_view kit) -> const KitShape& { return shapes.Of(kit); },
                   GameLevelOptions{"Cars", [](std::string_view kit) { return KitPicture(kit); }}));
  game.Step(3);
  ASSERT_TRUE(IsTrying(game.session().game()));
  const LevelManager& built = *game.session().game().currentLevel;
  ASSERT_EQ(built.samples.size(), 2u);
  for (const ImageRef& sample : built.samples) ASSERT_EQ(sample.path.rfind("Photographed/", 0), 0u);

  // The slider swept along: the driving car moves every frame. The first
  // frames may draw every shadow anew (the driving car leaves the kept map);
  // after that a frame draws the driving car's alone, a quarter of the
  // cars' parts, where it would draw every car's if the pictures had made
  // the parked ones count as moving.
  Slider& slider = game.session().timeSlider();
  SceneDrawCounts& counts = game.engine().Context<SceneDrawCounts>();
  for (int frame = 0; frame < 12; ++frame) {
    slider.SetValue(0.1f + 0.05f * static_cast<float>(frame));
    counts = {};
    game.Step();
    if (frame < 3) continue;
    // Every mesh drawn, whichever way the lit pass draws it (the parked
    // cars come from its kept picture while the camera holds still).
    std::vector<DrawItem> meshes;
    CollectDrawItems(game.engine(), meshes);
    EXPECT_GT(counts.shadow.instances, 0u) << "frame " << frame;
    EXPECT_LT(counts.shadow.instances * 3, meshes.size())
        << "frame " << frame << ": " << counts.shadow.instances << " shadow instances of "
        << meshes.size() << " meshes";
  }
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace ts
