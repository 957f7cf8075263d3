#include "app/game.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "frame/application_background_observer.h"
#include "frame/frame_components.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

#ifndef TIMESEEK_DEFAULT_ASSETS
#define TIMESEEK_DEFAULT_ASSETS "assets"
#endif

namespace ts {
namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
// Until the desktop window exists, a plain start runs this many headless frames.
constexpr std::int64_t kDefaultFrames = 600;
constexpr const char* kGameScene = "Scenes/Game";

std::filesystem::path AssetsPath(const CommandLine& options) {
  if (options.assetsDir) return *options.assetsDir;
  if (const char* fromEnvironment = std::getenv("TIMESEEK_ASSETS");
      fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
    return fromEnvironment;
  }
  return TIMESEEK_DEFAULT_ASSETS;
}

}  // namespace

void RegisterGameComponents(Engine& engine) { RegisterFrameComponents(engine.registry()); }

int RunGame(const CommandLine& options) {
  if (!options.headless) {
    std::fprintf(stderr,
                 "timeseek: the desktop window is not built yet; running the headless game loop\n");
  }
  HeadlessBackend backend;
  if (options.offline) backend.SetInternetReachability(NetworkReachability::kNotReachable);

  EngineConfig config;
  config.assetsPath = AssetsPath(options);
  config.persistentDataPath =
      options.dataDir ? std::filesystem::path(*options.dataDir) : DefaultPersistentDataPath();
  Engine engine(backend, std::move(config));
  RegisterGameComponents(engine);
  engine.AddStartupHook(&ApplicationBackgroundObserver::Initialize);

  try {
    const auto scene = engine.resources().LoadTemplate(kGameScene);
    engine.LoadScene(*scene);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek: %s\n", error.what());
    return 1;
  }

  const std::int64_t frames = options.frames.value_or(kDefaultFrames);
  for (std::int64_t frame = 0; frame < frames; ++frame) engine.Frame(kHeadlessFrameSeconds);
  std::printf("timeseek: ran %lld headless frames, %zu objects in the scene\n",
              static_cast<long long>(frames), engine.objectCount());
  return engine.log().errorCount() == 0 ? 0 : 1;
}

}  // namespace ts
