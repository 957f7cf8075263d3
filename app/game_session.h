// GameSession: the game scene on a backend (the platform's default, headless
// one unless the executable hands in its window or the page its canvas), with
// handles to the game controller's components, for the executable's modes
// (the window, plain frames, the autoplay bot, the level checker) and for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace ts {

class GameManager;
class LevelManager;
class PlayerController;
class PlayerSetting;
class Slider;

struct SessionOptions {
  std::filesystem::path assetsPath;
  std::filesystem::path dataPath;
  std::optional<std::uint64_t> seed;
  bool offline = false;
  bool trace = false;
  AdsFillOption adsFill = AdsFillOption::kSettings;
};

class GameSession {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr const char* kGameScene = "Scenes/Game";

  // On the platform's default backend (platform/default_backend.h: headless,
  // the system's network unless options.offline). Native builds only: the web
  // build has no default backend, and the page hands in its own.
  explicit GameSession(const SessionOptions& options);
  // On `backend`, which must not be null. headless() works only on the
  // session's own default backend.
  GameSession(const SessionOptions& options, std::unique_ptr<Backend> backend);

  // Loads the game scene; throws AssetError naming the file on failure.
  void Start();
  // Before Start: a profile that has accepted the terms and finished the
  // tutorial, so that nothing covers the play area (the level checker's).
  void WriteReturningProfile();
  // Frames of kFrameSeconds each.
  void Step(int frames = 1);
  // Rebuilds into catalogue level `index` as a restart does, and runs the
  // frames the build takes. The level, or null when it could not be built
  // (the errors are in the engine's log).
  LevelManager* RebuildInto(std::uint16_t index);
  // Right after Start: lets the first build read the catalogue, then rebuilds
  // into the level `choice` names (a catalogue name or a number from 1).
  // Throws CommandLineError for an unknown level, std::runtime_error for a
  // failed build, each saying why.
  void JumpToLevel(const std::string& choice);
  // One frame of `seconds` (the window's real frame time).
  void StepSeconds(float seconds);
  // Called by Step before each frame with the number of frames run so far,
  // so that pause and focus notifications queued there reach that frame's
  // input phase (the executable's --background). An empty function removes it.
  void SetBeforeFrame(std::function<void(std::uint64_t framesRun)> hook) {
    beforeFrame_ = std::move(hook);
  }

  Engine& engine() { return *engine_; }
  Backend& backend() { return *backend_; }
  // The headless backend; throws std::logic_error on any other.
  HeadlessBackend& headless();
  GameManager& game() const;
  PlayerController& controller() const;
  PlayerSetting& profile() const;
  Slider& timeSlider() const;

 private:
  std::unique_ptr<Backend> backend_;
  HeadlessBackend* headless_ = nullptr;  // backend_ when the session made it
  std::unique_ptr<Engine> engine_;
  std::function<void(std::uint64_t)> beforeFrame_;
};

// Everything a scene file of the game may name.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace ts
