// timeseek_editor_frames_bench: the wall time of whole frames in the game's
// window with the level editor open on a made level of many placed kits
// (500 by default, a tenth of them keyed to move and a few to hide), while
// the editor's time slider sweeps the timeline to its end and back (every
// object shown at each moment) and then plays it. Prints the median, the
// 99th percentile and the slowest frame.
//
//   xvfb-run -a -s "-screen 0 1080x1920x24" timeseek_editor_frames_bench [--size WxH]
//   [--frames N] [--objects N]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_session.h"
#include "app/scratch_folder.h"
#include "editor/kit_shape.h"
#include "editor/level_editor.h"
#include "editor/made_level_palette.h"
#include "editor/made_levels_folder.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/slider.h"
#include "profile/save_file_system.h"

namespace {

struct Options {
  int width = 540;
  int height = 960;
  int frames = 240;
  int objects = 500;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return false;
    const std::string_view flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--size") {
      if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2) return false;
    } else if (flag == "--frames") {
      options.frames = std::atoi(value.c_str());
    } else if (flag == "--objects") {
      options.objects = std::atoi(value.c_str());
    } else {
      return false;
    }
  }
  return options.frames > 0 && options.objects > 0 && options.objects <= 2000 &&
         options.width >= 64 && options.height >= 64;
}

// Kits of every kind in rows over the ground, small ones among large ones.
ts::MadeLevel Crowd(int count, const std::vector<ts::KitShape>& shelf) {
  ts::MadeLevel level;
  level.name = "Crowd";
  for (int i = 0; i < count; ++i) {
    const ts::KitShape& kit = shelf[static_cast<std::size_t>(i) % shelf.size()];
    ts::PlacedKit object;
    object.kit = kit.name;
    object.id = kit.name + std::to_string(i);
    const float x = static_cast<float>(i % 25) * 0.9f - 11.0f;
    const float z = static_cast<float>(i / 25) * 0.9f - 9.0f;
    object.pose = ts::KitPose{{x, 0.0f, z},
                              static_cast<float>((i * 37) % 360),
                              0.6f,
                              i % static_cast<int>(ts::kPaletteSize),
                              true};
    if (i % 10 == 0) {
      ts::KitPose later = object.pose;
      later.position.x += 3.0f;
      later.turn = std::fmod(later.turn + 90.0f, 360.0f);
      later.shown = i % 30 != 0;
      object.keys = {{0.0, object.pose}, {level.duration, later}};
    }
    level.objects.push_back(std::move(object));
  }
  for (int k = 0; k < 3; ++k)
    level.targets.push_back({level.objects[static_cast<std::size_t>(k)].id, {}});
  return level;
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

int Run(const Options& options) {
  ts::ScratchFolder data("timeseek-bench");
  ts::DesktopWindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.vsync = false;  // measure the work, not the display's refresh
  auto backend = std::make_unique<ts::DesktopBackend>(window);
  ts::DesktopBackend& desktop = *backend;

  ts::SessionOptions session;
  session.assetsPath = TIMESEEK_BENCH_ASSETS;
  session.dataPath = data.path();
  session.seed = 1;
  ts::GameSession game(session, std::move(backend));
  game.WriteReturningProfile();
  game.Start();
  game.Step(3);

  const std::vector<ts::KitShape> shelf = ts::KitShelf(game.engine().resources());
  ts::PosixSaveFileSystem files;
  ts::MadeLevelsFolder(data.path(), files).Write("level1", Crowd(options.objects, shelf));
  ts::GameObject* panel = game.engine().Find("Canvas");
  ts::LevelEditor* editor =
      panel != nullptr ? panel->GetComponentInChildren<ts::LevelEditor>(true) : nullptr;
  if (editor == nullptr) throw std::runtime_error("the game scene has no LevelEditor");
  editor->Show();  // opens the level made last
  game.Step(30);   // settled
  ts::Slider& slider = *editor->timeSlider;

  const ts::ScreenSize pixels = desktop.screenSize();
  std::printf("editor frame time at %d x %d, %zu objects, %d frames scrubbed + %d played (ms)\n",
              pixels.width, pixels.height, editor->edits().level().objects.size(), options.frames,
              options.frames);
  using Clock = std::chrono::steady_clock;
  std::vector<double> scrubbed;
  std::vector<double> played;
  for (int frame = 0; frame < options.frames; ++frame) {
    const float phase = static_cast<float>(frame) / static_cast<float>(options.frames);
    slider.SetValue(phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f);
    const Clock::time_point start = Clock::now();
    game.Step();
    scrubbed.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  slider.SetValue(0.0f);
  editor->PlayOrPause();
  for (int frame = 0; frame < options.frames; ++frame) {
    const Clock::time_point start = Clock::now();
    game.Step();
    played.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::vector<double> all = scrubbed;
  all.insert(all.end(), played.begin(), played.end());
  std::printf("%-10s %8s %8s %8s\n", "", "median", "p99", "max");
  for (const auto& [name, times] :
       {std::pair{"scrubbed", &scrubbed}, std::pair{"played", &played}, std::pair{"all", &all}}) {
    std::printf("%-10s %8.2f %8.2f %8.2f\n", name, Percentile(*times, 0.5),
                Percentile(*times, 0.99), *std::max_element(times->begin(), times->end()));
  }
  return game.engine().log().errorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs("usage: timeseek_editor_frames_bench [--size WxH] [--frames N] [--objects N]\n",
               stderr);
    return 2;
  }
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek_editor_frames_bench: %s\n", error.what());
    return 1;
  }
}
