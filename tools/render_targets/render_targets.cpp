// timeseek_render_targets: draws the target pictures of the levels, the ones
// the console shows so that the player knows what to look for.
//
//   timeseek_render_targets [--assets DIR] [--out DIR] [--level NAME]
//
// For every level of the catalogue (or only NAME) and every target, it finds
// a moment when the target can be tapped (headless, as the level checker
// does), then renders the target alone at that moment in an offscreen
// window and writes <out>/<sample path>.png, 256 x 256 RGB. --out defaults to
// the assets folder. The player's profile is never touched: the game runs on
// a temporary data folder.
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
#include <vector>

#include "app/game_session.h"
#include "app/scratch_folder.h"
#include "app/target_moments.h"
#include "level/level_data.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine.h"
#include "tools/render_targets/target_photographer.h"

namespace {

struct Options {
  std::filesystem::path assets = TIMESEEK_DEFAULT_ASSETS;
  std::optional<std::filesystem::path> out;
  std::optional<std::string> level;
  bool help = false;
};

constexpr const char* kUsage =
    "usage: timeseek_render_targets [--assets DIR] [--out DIR] [--level NAME]\n"
    "  Renders the picture of every target of every catalogue level (or only of\n"
    "  level NAME) to <out>/Images/Levels/<level>/Target<i>.png, as the levels'\n"
    "  samples name them. --out defaults to the assets folder (--assets, else\n"
    "  $TIMESEEK_ASSETS, else the repository's). Needs a display: run it under\n"
    "  xvfb-run -a -s \"-screen 0 1080x1920x24\" where there is none.\n";

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  if (const char* assets = std::getenv("TIMESEEK_ASSETS"); assets != nullptr && *assets != '\0') {
    options.assets = assets;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const char* value = argv[++i];
    if (flag == "--assets") {
      options.assets = value;
    } else if (flag == "--out") {
      options.out = value;
    } else if (flag == "--level") {
      options.level = value;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Headless, through the game: the catalogue, and the moments of every target
// of the levels asked for. The session's engine is gone when this returns,
// so that the desktop engine can run.
std::vector<ts::LevelMoments> FindMoments(const Options& options,
                                          const std::filesystem::path& data) {
  ts::SessionOptions sessionOptions;
  sessionOptions.assetsPath = options.assets;
  sessionOptions.dataPath = data;
  sessionOptions.offline = true;
  ts::GameSession session(sessionOptions);
  session.WriteReturningProfile();  // nothing of the first-run interface covers the play area
  session.Start();
  session.Step(2);  // the game's own first build
  const auto catalogue = session.engine().resources().Load<ts::LevelData>(ts::LevelData::kPath);
  std::vector<ts::LevelMoments> levels;
  for (std::size_t i = 0; i < catalogue->levelList.size(); ++i) {
    const std::string& name = catalogue->levelList[i].name;
    if (options.level && *options.level != name) continue;
    levels.push_back(ts::FindTargetMoments(session, static_cast<std::uint16_t>(i), name));
    std::printf("%s: found %zu targets\n", name.c_str(), levels.back().targets.size());
    std::fflush(stdout);
  }
  if (options.level && levels.empty()) {
    throw std::runtime_error("level '" + *options.level + "' is not in the catalogue " +
                             (options.assets / ts::LevelData::kPath).string() + ".json");
  }
  return levels;
}

void MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw std::runtime_error("cannot make the folder " + folder.string() + ": " + error.message());
  }
}

int Run(const Options& options) {
  const std::filesystem::path out = options.out.value_or(options.assets);
  MakeFolder(out);  // a folder that cannot be made fails before the long part
  const ts::ScratchFolder scratch("timeseek-pictures");
  const std::vector<ts::LevelMoments> levels = FindMoments(options, scratch.path() / "data");

  ts::DesktopWindowOptions window;
  window.width = ts::TargetPhotographer::kFrameSize;
  window.height = ts::TargetPhotographer::kFrameSize;
  window.title = "Timeseek pictures";
  window.vsync = false;
  window.visible = false;
  ts::DesktopBackend backend(window);
  ts::EngineConfig config;
  config.assetsPath = options.assets;
  config.persistentDataPath = scratch.path() / "data";
  ts::Engine engine(backend, std::move(config));
  ts::RegisterGameComponents(engine.registry());
  ts::TargetPhotographer photographer(backend, engine);

  int written = 0;
  for (const ts::LevelMoments& level : levels) {
    const auto levelTemplate = engine.resources().LoadTemplate("Level/" + level.level);
    for (std::size_t k = 0; k < level.targets.size(); ++k) {
      const std::filesystem::path file = out / (level.targets[k].samplePath + ".png");
      MakeFolder(file.parent_path());
      photographer.Take(*levelTemplate, level, k, file);
      std::printf("wrote %s (%s at %.2f s)\n", file.string().c_str(),
                  level.targets[k].targetPath.c_str(), level.targets[k].time);
      ++written;
    }
  }
  std::printf("%d pictures of %zu levels\n", written, levels.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    return Run(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek_render_targets: %s\n", error.what());
    return 1;
  }
}
