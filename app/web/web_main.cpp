// The game in a browser page: the game scene on the web backend, one frame
// per animation frame of the browser.
//
// The page (page.js) has the assets at /assets, loaded from timeseek.data
// before this runs, and the player's save folder at /saves, kept in the
// browser's IndexedDB. Its query string reaches here as arguments:
// "level=NAME" (a catalogue name or a number from 1) starts in that level,
// "returning=1" starts with a profile past the terms and the tutorial; both
// are for tests and benchmarks. "play=CODE" (a link's ?play=) opens a share
// code's level straight into play; a code that cannot be played leaves the
// player's own level and tells the player why. "reducedMotion=1" says the
// browser prefers reduced motion (the comfort setting's first-run default) and
// "vibrate=1" that it has navigator.vibrate. The functions marked EMSCRIPTEN_KEEPALIVE are
// what page.js calls.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/emscripten.h>

#include "app/game_session.h"
#include "app/share_play.h"
#include "app/web/page_probe.h"
#include "platform/audio/audio_device.h"
#include "platform/openal/openal_audio_output.h"
#include "platform/ui/slider.h"
#include "platform/web/web_backend.h"
#include "profile/system_comfort.h"

namespace ts {
namespace {

// A stall (a background tab, a debugger) is played as one long frame at most
// this long, so the timeline and the tweens do not leap.
constexpr double kLongestFrameSeconds = 0.1;
// The frame times kept for the benchmark, at most.
constexpr std::size_t kKeptFrameTimes = 20000;

struct PageArguments {
  std::string level;
  std::string play;
  bool returning = false;
  bool reducedMotion = false;
  bool vibrate = false;
};

PageArguments ReadArguments(int argc, char** argv) {
  PageArguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.starts_with("level=")) {
      arguments.level = argument.substr(6);
    } else if (argument.starts_with("play=")) {
      arguments.play = argument.substr(5);
    } else if (argument == "returning=1") {
      arguments.returning = true;
    } else if (argument == "reducedMotion=1") {
      arguments.reducedMotion = true;
    } else if (argument == "vibrate=1") {
      arguments.vibrate = true;
    } else {
      std::fprintf(stderr, "timeseek: ignoring the page argument '%s'\n", argv[i]);
    }
  }
  return arguments;
}

// The game and what the page asks of it between frames.
class PageGame {
 public:
  explicit PageGame(std::unique_ptr<WebBackend> backend)
      : web_(*backend), session_(Options(), std::move(backend)) {}

  GameSession& session() { return session_; }
  WebBackend& web() { return web_; }

  void Frame() {
    const double now = emscripten_get_now();
    const double seconds =
        lastFrameMs_ < 0.0 ? GameSession::kFrameSeconds
                           : std::clamp((now - lastFrameMs_) / 1000.0, 0.0, kLongestFrameSeconds);
    lastFrameMs_ = now;
    if (sweepSeconds_ > 0.0) Sweep(seconds);
    session_.StepSeconds(static_cast<float>(seconds));
    if (frameTimes_.size() < kKeptFrameTimes) {
      frameTimes_.push_back(static_cast<float>(emscripten_get_now() - now));
    }
  }

  // The slider goes from one end to the other and back over `seconds`, moved
  // by the page rather than a finger, until the page stops it (0).
  void StartSweep(double seconds) {
    sweepSeconds_ = std::max(seconds, 0.0);
    sweepElapsed_ = 0.0;
  }

  std::vector<float> TakeFrameTimes() { return std::exchange(frameTimes_, {}); }

 private:
  static SessionOptions Options() {
    SessionOptions options;
    options.assetsPath = "/assets";
    options.dataPath = "/saves";
    return options;
  }

  void Sweep(double seconds) {
    sweepElapsed_ += seconds;
    const double phase = std::fmod(sweepElapsed_ / sweepSeconds_, 2.0);
    session_.timeSlider().SetValue(static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase));
  }

  WebBackend& web_;
  GameSession session_;
  double lastFrameMs_ = -1.0;
  double sweepSeconds_ = 0.0;
  double sweepElapsed_ = 0.0;
  std::vector<float> frameTimes_;
};

// A copy the page reads and frees (page.js), so nothing here outlives the call.
char* HandOver(const std::string& text) {
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

void RunFrame(void* game) {
  static_cast<PageGame*>(game)->Frame();
}

// clang-format off
EM_JS(void, HandToPage, (void* game), {
  if (typeof Module.timeseekStarted === "function") Module.timeseekStarted(game);
});

EM_JS(void, ShowFailure, (const char* message), {
  if (typeof Module.timeseekFailed === "function") Module.timeseekFailed(UTF8ToString(message));
});
EM_JS(void, ShowNotice, (const char* message), {
  if (typeof Module.timeseekNotice === "function") Module.timeseekNotice(UTF8ToString(message));
});

EM_JS(void, VibrateDevice, (int milliseconds), {
  if (typeof navigator.vibrate === "function") navigator.vibrate(milliseconds);
});
// clang-format on

// Before the scene loads: the comfort setting reads these when it awakes.
void TellComfort(Engine& engine, const PageArguments& arguments) {
  SystemComfort& system = engine.Context<SystemComfort>();
  system.reducesMotion = arguments.reducedMotion;
  if (arguments.vibrate) system.vibrate = [](int milliseconds) { VibrateDevice(milliseconds); };
}

void InstallSound(Engine& engine) {
  try {
    AudioDevice::Of(engine).Install(std::make_unique<OpenAlAudioOutput>());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek: playing without sound: %s\n", error.what());
  }
}

}  // namespace
}  // namespace ts

extern "C" {

EMSCRIPTEN_KEEPALIVE char* timeseek_state(void* game) {
  auto& page = *static_cast<ts::PageGame*>(game);
  try {
    nlohmann::json state = ts::ProbePage(page.session(), page.web().pixelRatio());
    state["renderer"] = {{"contextLost", page.web().contextLost()},
                         {"restores", page.web().contextRestores()}};
    return ts::HandOver(state.dump());
  } catch (const std::exception& error) {
    return ts::HandOver(nlohmann::json{{"error", error.what()}}.dump());
  }
}

EMSCRIPTEN_KEEPALIVE void timeseek_sweep_slider(void* game, double seconds) {
  static_cast<ts::PageGame*>(game)->StartSweep(seconds);
}

EMSCRIPTEN_KEEPALIVE char* timeseek_frame_times(void* game) {
  return ts::HandOver(nlohmann::json(static_cast<ts::PageGame*>(game)->TakeFrameTimes()).dump());
}

}  // extern "C"

int main(int argc, char** argv) {
  using namespace ts;
  const PageArguments arguments = ReadArguments(argc, argv);
  std::unique_ptr<PageGame> game;
  try {
    game = std::make_unique<PageGame>(std::make_unique<WebBackend>("#canvas"));
    InstallSound(game->session().engine());
    TellComfort(game->session().engine(), arguments);
    if (arguments.returning) game->session().WriteReturningProfile();
    game->session().Start();
    if (!arguments.level.empty()) {
      try {
        game->session().JumpToLevel(arguments.level);
      } catch (const std::runtime_error& error) {
        // A wrong level in the address plays the player's own level instead.
        std::fprintf(stderr, "timeseek: %s\n", error.what());
      }
    }
    if (!arguments.play.empty()) {
      try {
        OpenShareCode(game->session(), arguments.play);
      } catch (const CommandLineError& error) {
        // The player's own level plays on; the notice says why the link did not open.
        std::fprintf(stderr, "timeseek: %s\n", error.what());
        ShowNotice(error.what());
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek: %s\n", error.what());
    ShowFailure(error.what());
    return 1;
  }
  HandToPage(game.get());
  // The page owns the game from here on: the browser calls the loop until the
  // page closes, and main never returns to free it.
  emscripten_set_main_loop_arg(&RunFrame, game.release(), 0, EM_TRUE);
  return 0;
}
