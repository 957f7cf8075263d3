// GameFixture: the real game scene with levels written by the test, on the
// headless backend. Levels are described in a few lines (LevelSketch) and
// written as level files into a scratch assets folder beside a copy of the
// game scene.
//
//   GameFixture game({Sketch("Harbour", {Target("Gull", {0, 1, 0})})});
//   game.Start();
//   game.Step(2);                      // built and handed over
//   game.Tap(game.ScreenPointOf("Gull"));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "platform/math.h"
#include "support/engine_test.h"

namespace ts::testing {

struct TargetSketch {
  std::string name;
  Vec3 position{0.0f};
  float size = 2.0f;
  std::optional<std::pair<double, double>> activeSpan;  // only active then
  std::optional<Vec3> movesTo;                          // moves there over the timeline
  // Its written clue, English and Chinese: every target of a level has one, or none has.
  std::optional<std::pair<std::string, std::string>> clue;
};

struct LevelSketch {
  std::string name;
  std::vector<TargetSketch> targets;
  double duration = 10.0;
  bool isOrtho = true;
  float camView = 10.0f;
  // Last touches to the level file as written (components, tracks, fields
  // the sketch has no words for).
  std::function<void(nlohmann::json& level)> edit;
};

TargetSketch Target(std::string name, Vec3 position);
// The target with its clue in English and Chinese.
TargetSketch Clued(TargetSketch target, std::string en, std::string zh);
LevelSketch Sketch(std::string name, std::vector<TargetSketch> targets);
// `count` levels, "Level0" on, each with one target "Mark<k>" at the origin:
// for tests that care how many levels there are, not what they hold.
std::vector<LevelSketch> Levels(int count);

class GameFixture {
 public:
  enum class Profile { kReturningPlayer, kNewPlayer };

  // A returning player has accepted the terms and finished the tutorial.
  // Without a backend the game runs on the headless one.
  explicit GameFixture(const std::vector<LevelSketch>& levels,
                       Profile profile = Profile::kReturningPlayer,
                       std::unique_ptr<Backend> backend = nullptr);
  std::filesystem::path dataPath() const { return assets_.path() / "data"; }

  void Start() { session_->Start(); }
  void Step(int frames = 1) { session_->Step(frames); }
  GameSession& session() { return *session_; }
  // Rewrites the file of a level the fixture wrote, before Start, for tests
  // of damaged content. `edit` gets the whole file and the LevelManager's entry.
  void EditLevel(const std::string& name,
                 const std::function<void(nlohmann::json& file, nlohmann::json& manager)>& edit);
  Engine& engine() { return session_->engine(); }

  // Input through the headless backend, one frame each.
  void Press(Vec2 point);
  void Release(Vec2 point);
  void Tap(Vec2 point);
  // Where a target of the current level shows on the screen.
  Vec2 ScreenPointOf(const std::string& targetName);
  GameObject& TargetObject(const std::string& targetName);
  GameObject& Stage();
  std::vector<std::string> errors;

 private:
  ScratchDir assets_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace ts::testing
