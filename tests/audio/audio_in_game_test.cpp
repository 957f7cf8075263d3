// The game's sounds as the game plays them: the find-sound cycle runs on from
// one level into the next, and completion, restart and skip play on SE01.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/trace.h"
#include "sound_test_support.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using ::testing::ElementsAreArray;
using testing::GameFixture;
using testing::Sketch;
using testing::Target;
using testing::ToneClip;

class SoundsInPlay : public ::testing::Test {
 protected:
  SoundsInPlay()
      : game({Sketch("Harbour", {Target("Gull", {-3, 0, 0}), Target("Boat", {0, 0, 0}),
                                 Target("Crab", {3, 0, 0})}),
              Sketch("Farm", {Target("Hen", {0, 0, 0})})}) {
    game.Start();
    game.Step(2);
    // Sources and clips of the test's own, whatever the scene brings.
    AudioManager& audio = *game.session().game().AM;
    Engine& engine = game.engine();
    audio.SE01 = &engine.CreateGameObject("TestSE01").AddComponent<AudioSource>();
    audio.SE02 = &engine.CreateGameObject("TestSE02").AddComponent<AudioSource>();
    audio.acSE01.clear();
    for (const char* name : {"Skip", "Tap", "Chime", "Complete", "Restart", "Find1"}) {
      audio.acSE01.emplace_back(ToneClip(name, 0.3));
    }
    audio.acSE02 = {AudioClipRef(ToneClip("Find0", 0.3)), AudioClipRef(ToneClip("Find2", 0.3))};
    Trace::Of(engine).SetSink([this](const nlohmann::json& event) {
      if (event.value("event", "") == "sound") {
        sounds.push_back(event.value("source", "") + " " + std::to_string(event.value("clip", -1)) +
                         " x" + testing::RecordingOutput::Number(event.value("volume", -1.0f)));
      }
    });
  }
  GameManager& manager() { return game.session().game(); }

  GameFixture game;
  std::vector<std::string> sounds;
};

TEST_F(SoundsInPlay, TheFindCycleRunsOnAcrossLevels) {
  for (const char* name : {"Gull", "Boat", "Crab"}) game.Tap(game.ScreenPointOf(name));
  manager().LevelRestart();  // after the completion: the next level
  game.Step(2);
  ASSERT_EQ(manager().currentLevel->gameObject().name(), "Farm");
  game.Tap(game.ScreenPointOf("Hen"));
  const std::string expected[] = {
      "SE02 0 x0.5", "SE01 5 x0.5", "SE02 1 x0.5", "SE01 3 x1",  // three finds, completion
      "SE01 4 x1",                                               // restart
      "SE02 0 x0.5", "SE01 3 x1",  // the fourth find starts the cycle again; completion
  };
  EXPECT_THAT(sounds, ElementsAreArray(expected));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(SoundsInPlay, ASkipPlaysTheSkipSound) {
  manager().LevelSkip();
  EXPECT_THAT(sounds, ElementsAreArray({"SE01 0 x1"}));
  EXPECT_EQ(manager().AM->SE01->clipName(), "Skip");
}

}  // namespace
}  // namespace ts
