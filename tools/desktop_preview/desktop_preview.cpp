// timeseek_desktop_preview: loads the game scene on the desktop backend and
// runs it until the window closes.
//
//   timeseek_desktop_preview [--assets DIR] [--data DIR] [--frames N [--screenshot FILE]]
//
// With --frames it stops after N frames of 1/60 s each; with --screenshot as
// well, the last of them is written to FILE as a PNG. Without --data the
// player's progress goes to a temporary folder that is removed at the end.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <stdlib.h>

#include "app/game_session.h"
#include "app/scratch_folder.h"
#include "frame/application_background_observer.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine.h"
#include "platform/ui/event_system.h"

namespace {

struct Options {
  std::filesystem::path assets = TIMESEEK_DEFAULT_ASSETS;
  std::optional<std::filesystem::path> data;
  std::optional<long> frames;
  std::optional<std::filesystem::path> screenshot;
};

constexpr const char* kUsage =
    "usage: timeseek_desktop_preview [--assets DIR] [--data DIR] [--frames N [--screenshot "
    "FILE]]\n";

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  if (const char* assets = std::getenv("TIMESEEK_ASSETS"); assets != nullptr && *assets != '\0') {
    options.assets = assets;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const char* value = argv[++i];
    if (flag == "--assets") {
      options.assets = value;
    } else if (flag == "--data") {
      options.data = value;
    } else if (flag == "--frames") {
      char* end = nullptr;
      const long frames = std::strtol(value, &end, 10);
      if (end == value || *end != '\0' || frames < 1) return std::nullopt;
      options.frames = frames;
    } else if (flag == "--screenshot") {
      options.screenshot = value;
    } else {
      return std::nullopt;
    }
  }
  if (options.screenshot && !options.frames) return std::nullopt;
  return options;
}

int Run(const Options& options) {
  std::unique_ptr<ts::ScratchFolder> scratch;
  if (!options.data) scratch = std::make_unique<ts::ScratchFolder>("timeseek-preview");

  ts::DesktopBackend backend;
  ts::EngineConfig config;
  config.assetsPath = options.assets;
  config.persistentDataPath = options.data ? *options.data : scratch->path();
  ts::Engine engine(backend, std::move(config));
  ts::RegisterGameComponents(engine.registry());
  engine.AddStartupHook(&ts::ApplicationBackgroundObserver::Initialize);
  ts::EventSystem::Of(engine);  // the UI takes the pointer from the first frame on
  engine.LoadScene(*engine.resources().LoadTemplate(ts::GameSession::kGameScene));

  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  for (long frame = 1; !backend.shouldClose(); ++frame) {
    float seconds = ts::GameSession::kFrameSeconds;
    if (!options.frames) {
      const Clock::time_point now = Clock::now();
      seconds = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    if (options.screenshot && frame == *options.frames)
      backend.CaptureNextFrame(*options.screenshot);
    engine.Frame(seconds);
    if (options.frames && frame >= *options.frames) break;
  }
  if (options.screenshot) {
    if (!backend.lastCaptureSucceeded()) {
      std::fprintf(stderr, "timeseek_desktop_preview: cannot write %s\n",
                   options.screenshot->string().c_str());
      return 1;
    }
    const ts::ScreenSize size = backend.screenSize();
    std::printf("wrote %s (%d x %d) after %ld frames\n", options.screenshot->string().c_str(),
                size.width, size.height, *options.frames);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return Run(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek_desktop_preview: %s\n", error.what());
    return 1;
  }
}
