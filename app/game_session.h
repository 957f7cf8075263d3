// GameSession: the game scene running on the headless backend, with handles
// to the game controller's components, for the executable's headless modes
// (plain frames, the autoplay bot, the level checker) and for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace ts {

class GameManager;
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

  explicit GameSession(const SessionOptions& options);

  // Loads the game scene; throws AssetError naming the file on failure.
  void Start();
  // Before Start: a profile that has accepted the terms and finished the
  // tutorial, so that nothing covers the play area (the level checker's).
  void WriteReturningProfile();
  void Step(int frames = 1);
  // Called by Step before each frame with the number of frames run so far,
  // so that pause and focus notifications queued there reach that frame's
  // input phase (the executable's --background). An empty function removes it.
  void SetBeforeFrame(std::function<void(std::uint64_t framesRun)> hook) {
    beforeFrame_ = std::move(hook);
  }

  Engine& engine() { return *engine_; }
  HeadlessBackend& backend() { return backend_; }
  GameManager& game() const;
  PlayerController& controller() const;
  PlayerSetting& profile() const;
  Slider& timeSlider() const;

 private:
  HeadlessBackend backend_;
  std::unique_ptr<Engine> engine_;
  std::function<void(std::uint64_t)> beforeFrame_;
};

// Everything a scene file of the game may name.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace ts
