/*
 * Runs the game in a desktop window, either live until the window closes or as a hidden run of a
 * set length that ends in a PNG file. The backend is created and configured first and then handed
 * to the session, while a reference kept here still answers whether to close and what was drawn.
 * Live play advances by measured time; a screenshot run reads no clock here and simply steps.
 * Exceptions end as a message on standard error and an exit status.
 */
#include "app/desktop_game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/scratch_folder.h"
#include "app/share_play.h"
#include "level/game_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/screenshot.h"
#include "platform/file_replacement.h"
#include "platform/linux/network_interfaces.h"
#include "platform/linux/process_clock.h"
#include "platform/linux/system_browser.h"
#include "platform/openal/openal_audio_output.h"
#include "platform/trace.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

constexpr std::int64_t kScreenshotFrames = 60;
// A stall (a dragged window, a debugger) is played as one long frame at most
// this long, so the timeline and the tweens do not leap.
constexpr float kLongestFrameSeconds = 0.1f;

// Returns the status it is given, so that a caller can report and leave in one statement.
int Fail(const std::string& message, int status = 1) {
  std::fprintf(stderr, "timeseek: %s\n", message.c_str());
  return status;
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as no display.
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

std::string NoWindowAdvice(const std::string& reason) {
  std::string text = "cannot open the game's window: " + reason + "\n";
  if (!HasDisplay()) text += "  There is no display here (DISPLAY is not set).\n";
  text +=
      "  To run the game without a window:  timeseek --headless\n"
      "  To take a screenshot without a display:  xvfb-run -a -s \"-screen 0 1080x1920x24\" "
      "timeseek --screenshot shot.png";
  return text;
}

// Sound is optional: a failure to open it is reported and the game goes on in silence.
void InstallSound(Engine& engine) {
  try {
    AudioDevice::Of(engine).Install(std::make_unique<OpenAlAudioOutput>());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek: playing without sound: %s\n", error.what());
  }
}

// With --trace: how long the process took to show its first frame.
void TraceFirstFrame(Engine& engine) {
  if (const std::optional<double> ms = MillisecondsSinceProcessStart()) {
    Trace::Of(engine).Emit("firstFrame", {{"msSinceProcessStart", std::lround(*ms)}});
  }
}

}  // namespace

int RunDesktopGame(const CommandLine& options, SessionOptions session) {
  const bool screenshot = options.screenshot.has_value();
  // A screenshot never touches the player's profile: it plays a fresh one
  // that has accepted the terms and finished the tutorial.
  std::unique_ptr<ScratchFolder> scratch;
  // With --data-dir the named folder is used and scratch stays null, which also skips the prepared
  // profile further down. scratch is declared outside the try block, so the folder object outlives
  // the session that uses it.
  if (screenshot && !options.dataDir) {
    scratch = std::make_unique<ScratchFolder>("timeseek-screenshot");
    session.dataPath = scratch->path();
  }

  DesktopWindowOptions window;
  if (options.size) {
    window.width = options.size->width;
    window.height = options.size->height;
  }
  window.visible = !screenshot;
  window.vsync = !screenshot;
  std::unique_ptr<DesktopBackend> backend;
  // Has a handler of its own so that a window that fails to open gets advice and not just the bare
  // reason.
  try {
    backend = std::make_unique<DesktopBackend>(window);
  } catch (const std::exception& error) {
    return Fail(NoWindowAdvice(error.what()));
  }
  // Taken before the pointer is moved into the session. The move hands over ownership and leaves
  // the object in place, so the reference holds for as long as the session keeps the backend.
  DesktopBackend& desktop = *backend;
  if (options.offline) {
    desktop.SetInternetReachability(NetworkReachability::kNotReachable);
  } else {
    desktop.SetReachabilitySource(&ReachabilityFromInterfaces);
  }
  if (!screenshot) {
    desktop.SetUrlOpener([](const std::string& url) {
      std::string error;
      if (!OpenInSystemBrowser(url, &error)) {
        std::fprintf(stderr, "timeseek: cannot open %s: %s\n", url.c_str(), error.c_str());
      }
    });
  }

  try {
    GameSession game(session, std::move(backend));
    if (!screenshot) InstallSound(game.engine());
    // Written before Start, so that the profile is in place when the game begins.
    if (scratch) game.WriteReturningProfile();
    game.Start();
    if (options.level) game.JumpToLevel(*options.level);
    if (options.play) OpenShareCode(game, *options.play);

    if (screenshot) {
      // At least one frame is run, even for --frames 0, because otherwise there would be no
      // picture to write.
      const std::int64_t frames =
          std::max<std::int64_t>(options.frames.value_or(kScreenshotFrames), 1);
      for (std::int64_t frame = 1; frame <= frames && !desktop.shouldClose(); ++frame) {
        // Asked for before the last step, since it is that step which draws the frame to keep.
        if (frame == frames) desktop.KeepNextFrame();
        game.Step();
      }
      if (!desktop.keptFrame()) {
        return Fail("cannot write the screenshot " + *options.screenshot +
                    ": no last frame (the window closed first, or OpenGL could not read it back)");
      }
      try {
        WritePng(*options.screenshot, *desktop.keptFrame());
      } catch (const FileWriteError& error) {
        return Fail("cannot write the screenshot " + *options.screenshot + ": " + error.reason());
      }
      const ScreenSize size = desktop.screenSize();
      std::printf("timeseek: wrote %s (%d x %d) after %lld frames\n", options.screenshot->c_str(),
                  size.width, size.height, static_cast<long long>(frames));
      return 0;
    }

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    for (std::int64_t frame = 0; !desktop.shouldClose(); ++frame) {
      // Unlike a screenshot run, live play with --frames 0 ends without running a frame.
      if (options.frames && frame >= *options.frames) break;
      const Clock::time_point now = Clock::now();
      // After a stall of 2 s the game gets 0.1 s. last still moves to the present, so the other
      // 1.9 s are dropped and not caught up later.
      const float seconds =
          std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameSeconds);
      last = now;
      game.StepSeconds(seconds);
      if (frame == 0) TraceFirstFrame(game.engine());
    }
    return 0;
  } catch (const CommandLineError& error) {
    // CommandLineError is itself a std::exception, so its handler must come first; below the
    // general one it would never be reached and status 2 would be lost.
    return Fail(error.what(), 2);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

}  // namespace ts
