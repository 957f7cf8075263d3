// timeseek_render_kits: draws the pictures of the editor's kit shelf, one per
// kit, the way the target pictures are drawn (target_photographer.h): each
// kit stands alone on a made level's ground, in its own colours, facing the
// level camera, and is photographed on the card. A made level's targets show
// the same pictures while it is played.
//
//   timeseek_render_kits [--assets DIR] [--out DIR]
//
// Writes <out>/Images/Editor/Kits/<Kit>.png, 128 x 128 RGB. --out defaults to
// the assets folder. Needs a display: run it under
// xvfb-run -a -s "-screen 0 1080x1920x24" where there is none.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_session.h"
#include "app/scratch_folder.h"
#include "app/target_moments.h"
#include "editor/kit_picture.h"
#include "editor/kit_shape.h"
#include "editor/level_writer.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine.h"
#include "platform/kit_expansion.h"
#include "platform/resources.h"
#include "platform/scene_template.h"
#include "tools/render_targets/target_photographer.h"

namespace {

// Half a target picture's side: the shelf shows a kit small, and the page
// downloads every picture with the game, so forty-five of them at full size
// would cost half a megabyte for little.
constexpr int kKitPictureSize = ts::TargetPhotographer::kPictureSize / 2;

struct Options {
  std::filesystem::path assets = TIMESEEK_DEFAULT_ASSETS;
  std::optional<std::filesystem::path> out;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  if (const char* assets = std::getenv("TIMESEEK_ASSETS"); assets != nullptr && *assets != '\0') {
    options.assets = assets;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--assets") {
      options.assets = argv[i + 1];
    } else if (flag == "--out") {
      options.out = argv[i + 1];
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0) return std::nullopt;
  return options;
}

int Run(const Options& options) {
  const std::filesystem::path out = options.out.value_or(options.assets);
  const ts::ScratchFolder scratch("timeseek-kit-pictures");
  ts::DesktopWindowOptions window;
  window.width = ts::TargetPhotographer::kFrameSize;
  window.height = ts::TargetPhotographer::kFrameSize;
  window.title = "Timeseek kit pictures";
  window.vsync = false;
  window.visible = false;
  ts::DesktopBackend backend(window);
  ts::EngineConfig config;
  config.assetsPath = options.assets;
  config.persistentDataPath = scratch.path() / "data";
  ts::Engine engine(backend, std::move(config));
  ts::RegisterGameComponents(engine.registry());
  ts::TargetPhotographer photographer(backend, engine);
  ts::KitShapeCache shapes(engine.resources());

  int written = 0;
  for (const ts::KitShape& kit : ts::KitShelf(engine.resources())) {
    ts::MadeLevel level;
    level.objects.push_back(
        ts::PlacedKit{"Kit", kit.name, ts::KitPose{{0, 0, 0}, 180, 1, 0, true}, {}});
    level.targets.push_back(ts::MadeTarget{"Kit", std::nullopt});
    const std::string source = "the picture of the kit " + kit.name;
    const nlohmann::json file = ts::WithKitsExpanded(
        ts::WriteGameLevel(
            level, [&](std::string_view name) -> const ts::KitShape& { return shapes.Of(name); }),
        engine.resources(), source);
    const std::unique_ptr<ts::Template> made = ts::ReadTemplate(engine, file, source);
    ts::LevelMoments moments{
        kit.name, {ts::TargetMoment{ts::ObjectPath("Kit"), ts::KitPicture(kit.name), 0.0}}};
    const std::filesystem::path picture = out / (ts::KitPicture(kit.name) + ".png");
    std::filesystem::create_directories(picture.parent_path());
    photographer.Take(*made, moments, 0, picture, kKitPictureSize);
    std::printf("wrote %s\n", picture.string().c_str());
    ++written;
  }
  std::printf("%d kit pictures\n", written);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fputs("usage: timeseek_render_kits [--assets DIR] [--out DIR]\n", stderr);
    return 2;
  }
  try {
    return Run(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek_render_kits: %s\n", error.what());
    return 1;
  }
}
