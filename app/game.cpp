#include "app/game.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>

#include "app/autoplay_bot.h"
#include "app/game_session.h"
#include "app/level_checker.h"
#include "app/scratch_folder.h"
#include "app/share_play.h"
#include "platform/application.h"
#include "platform/executable_folder.h"
#include "profile/data_folder_lock.h"

#ifndef TIMESEEK_DEFAULT_ASSETS
#define TIMESEEK_DEFAULT_ASSETS "assets"
#endif

namespace ts {
namespace {

// --headless without --frames runs this many frames.
constexpr std::int64_t kDefaultFrames = 600;

// Where an installed game keeps its assets, from its own executable's place,
// wherever the prefix is: games/timeseek and share/games/timeseek (Debian's
// place for games, as the package installs it), or bin/timeseek and
// share/timeseek/assets. When the executable's place cannot be told the game
// says why and goes on with the source tree.
std::filesystem::path InstalledAssets() {
  std::filesystem::path folder;
  try {
    folder = ExecutableFolder();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek: not looking for installed assets: %s\n", error.what());
    return {};
  }
  const std::filesystem::path prefix = folder.parent_path();
  std::error_code error;
  for (const std::filesystem::path& assets :
       {prefix / "share" / "games" / "timeseek", prefix / "share" / "timeseek" / "assets"}) {
    if (std::filesystem::is_directory(assets, error)) return assets;
  }
  return {};
}

// --assets, then $TIMESEEK_ASSETS, then the installed assets, then the
// source tree the game was built from.
std::filesystem::path AssetsPath(const CommandLine& options) {
  if (options.assetsDir) return *options.assetsDir;
  if (const char* fromEnvironment = std::getenv("TIMESEEK_ASSETS");
      fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
    return fromEnvironment;
  }
  if (std::filesystem::path installed = InstalledAssets(); !installed.empty()) return installed;
  return TIMESEEK_DEFAULT_ASSETS;
}

// --background F:D: pause true and focus false queued for the frame that runs
// after F frames, pause false and focus true for the one D frames later. The
// backend delivers them in that frame's input phase. Frames count from
// `firstFrame`, where play starts (after the frames a --level jump takes).
class BackgroundSchedule {
 public:
  BackgroundSchedule(HeadlessBackend& backend, BackgroundInterval interval,
                     std::uint64_t firstFrame)
      : backend_(backend), interval_(interval), firstFrame_(firstFrame) {}

  void BeforeFrame(std::uint64_t framesRun) {
    const std::uint64_t played = framesRun - firstFrame_;
    if (played == interval_.atFrame) {
      backend_.QueuePause(true);
      backend_.QueueFocus(false);
    } else if (played == interval_.atFrame + interval_.frames) {
      backend_.QueuePause(false);
      backend_.QueueFocus(true);
    }
  }

 private:
  HeadlessBackend& backend_;
  BackgroundInterval interval_;
  std::uint64_t firstFrame_;
};

int Fail(const std::string& message, int status = 1) {
  std::fprintf(stderr, "timeseek: %s\n", message.c_str());
  return status;
}

}  // namespace

int RunGame(const CommandLine& options, const WindowedGame& windowed) {
  if (options.share) return PrintShareCode(*options.share, stdout, stderr);
  SessionOptions session;
  session.assetsPath = AssetsPath(options);
  session.dataPath =
      options.dataDir ? std::filesystem::path(*options.dataDir) : DefaultPersistentDataPath();
  session.seed = options.seed;
  session.offline = options.offline;
  session.trace = options.trace;
  session.adsFill = options.adsFill;

  // Held until the game returns, which is the process's end. The level checker
  // and a screenshot without --data-dir play in a scratch folder of their own
  // and need no lock.
  std::optional<DataFolderLock> lock;
  const bool ownScratch = !options.dataDir && (options.validateLevels || options.screenshot);
  if (!ownScratch && !session.dataPath.empty()) {
    lock.emplace(session.dataPath);
    if (lock->state() == DataFolderLock::State::kBusy) {
      return Fail("another timeseek is already running with the data folder " +
                  session.dataPath.string() + "; close it first");
    }
    if (lock->state() == DataFolderLock::State::kUnavailable) {
      std::fprintf(stderr, "timeseek: playing without the data folder's lock: %s\n",
                   lock->reason().c_str());
    }
  }

  const bool wantsWindow = !options.headless && !options.validateLevels;
  if (wantsWindow) {
    if (windowed) return windowed(options, std::move(session));
    return Fail(
        "this build has no window (it was configured with -DTIMESEEK_BUILD_DESKTOP=OFF); run "
        "timeseek --headless");
  }

  std::unique_ptr<ScratchFolder> scratch;
  if (options.validateLevels && !options.dataDir) {
    scratch = std::make_unique<ScratchFolder>();  // the checker never touches the player's profile
    session.dataPath = scratch->path();
  }
  try {
    GameSession game(session);
    if (options.validateLevels) {
      game.WriteReturningProfile();
      game.Start();
      return CheckLevels(game, stdout,
                         LevelCheckOptions{options.level, options.report, options.dense}) == 0
                 ? 0
                 : 1;
    }
    game.Start();
    if (options.level) game.JumpToLevel(*options.level);
    if (options.play) OpenShareCode(game, *options.play);
    if (options.background) {
      game.SetBeforeFrame(
          [schedule = BackgroundSchedule(game.headless(), *options.background,
                                         game.engine().time().frameCount())](
              std::uint64_t framesRun) mutable { schedule.BeforeFrame(framesRun); });
    }

    if (options.autoplay) {
      AutoplayBot bot(game);
      std::string error;
      if (!bot.Play(*options.autoplay, stdout, error)) return Fail(error);
      std::fprintf(stderr, "timeseek: played %d levels in %llu frames\n", *options.autoplay,
                   static_cast<unsigned long long>(game.engine().time().frameCount()));
      return game.engine().log().errorCount() == 0 ? 0 : 1;
    }

    const std::int64_t frames = options.frames.value_or(kDefaultFrames);
    for (std::int64_t frame = 0; frame < frames; ++frame) game.Step();
    std::printf("timeseek: ran %lld headless frames\n", static_cast<long long>(frames));
    return game.engine().log().errorCount() == 0 ? 0 : 1;
  } catch (const CommandLineError& error) {
    return Fail(error.what(), 2);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

}  // namespace ts
