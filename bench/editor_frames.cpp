// timeseek_editor_frames_bench: the wall time of whole frames in the game's
// window with the level editor open on a made level of many placed kits
// (500 by default, a tenth of them keyed to move and a few to hide): frames
// in which nothing changes (the drawing alone), frames while the editor's
// time slider sweeps the timeline to its end and back (every object shown at
// each moment), frames while PLAY plays it, and frames with an edit each
// (a turn, a paint and a kit put down, undone and redone in turn). Each
// frame counts from the change that starts it. Prints the median, the 99th
// percentile and the slowest frame of each, the CPU time per frame of the
// whole process (the game's thread and llvmpipe's rasteriser threads) and
// of the game's thread alone with its 99th percentile (on a shared machine
// these move less than the wall time does), and the meshes drawn. With
// --headless nothing is drawn: the game's side of the frame alone.
//
//   xvfb-run -a -s "-screen 0 1080x1920x24" timeseek_editor_frames_bench [--size WxH]
//   [--frames N] [--objects N] [--screenshot FILE] [--headless]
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

#include <time.h>

#include "app/game_session.h"
#include "app/scratch_folder.h"
#include "editor/kit_shape.h"
#include "editor/level_editor.h"
#include "editor/made_level_palette.h"
#include "editor/made_levels_folder.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/screenshot.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/mesh_renderer.h"
#include "platform/ui/slider.h"
#include "profile/save_file_system.h"

namespace {

struct Options {
  int width = 540;
  int height = 960;
  int frames = 240;
  int objects = 500;
  // Where the frame half way along the sweep is written, and the last one
  // with every edit redone (with "-edited" before the extension); nowhere if empty.
  std::string screenshot;
  bool headless = false;  // no window: the game's side of the frame alone
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--headless") {
      options.headless = true;
      --i;  // a switch without a value
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[i + 1];
    if (flag == "--size") {
      if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2) return false;
    } else if (flag == "--frames") {
      options.frames = std::atoi(value.c_str());
    } else if (flag == "--objects") {
      options.objects = std::atoi(value.c_str());
    } else if (flag == "--screenshot") {
      options.screenshot = value;
    } else {
      return false;
    }
  }
  return options.frames >= 6 && options.objects >= 3 && options.objects <= 2000 &&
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

// The meshes a frame draws: every active and enabled MeshRenderer.
int MeshesUnder(const ts::Transform& transform) {
  if (!transform.gameObject().activeInHierarchy()) return 0;
  int count = 0;
  for (const ts::MeshRenderer* renderer :
       transform.gameObject().GetComponents<ts::MeshRenderer>()) {
    count += renderer->isActiveAndEnabled() ? 1 : 0;
  }
  for (int i = 0; i < transform.childCount(); ++i) count += MeshesUnder(transform.GetChild(i));
  return count;
}

int MeshesInScene(ts::Engine& engine) {
  int count = 0;
  for (ts::GameObject* root : engine.roots()) count += MeshesUnder(root->transform());
  return count;
}

// CPU time in ms: the whole process's (the game's thread and the
// rasteriser's), or the calling thread's alone.
double CpuMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The frames of one half of the run: wall time and the game thread's CPU
// time of each, and the whole process's CPU time over all of them.
struct Frames {
  std::vector<double> wall;
  std::vector<double> game;
  double processCpu = 0.0;
};

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// The same frames as the frames before them, one half of the run.
Frames Joined(const Frames& first, const Frames& second) {
  Frames both = first;
  both.wall.insert(both.wall.end(), second.wall.begin(), second.wall.end());
  both.game.insert(both.game.end(), second.game.begin(), second.game.end());
  both.processCpu += second.processCpu;
  return both;
}

void Print(const char* name, const Frames& frames) {
  const double count = static_cast<double>(frames.wall.size());
  double gameTotal = 0.0;
  for (const double time : frames.game) gameTotal += time;
  std::printf("%-10s %8.2f %8.2f %8.2f %9.2f %9.2f %8.2f\n", name, Percentile(frames.wall, 0.5),
              Percentile(frames.wall, 0.99),
              *std::max_element(frames.wall.begin(), frames.wall.end()), frames.processCpu / count,
              gameTotal / count, Percentile(frames.game, 0.99));
}

// `file` with `suffix` before its extension: "a.png", "-edited" -> "a-edited.png".
std::string Suffixed(const std::string& file, const std::string& suffix) {
  const std::size_t dot = file.rfind('.');
  const std::size_t slash = file.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + suffix;
  return file.substr(0, dot) + suffix + file.substr(dot);
}

int Run(const Options& options) {
  ts::ScratchFolder data("timeseek-bench");
  ts::DesktopBackend* desktop = nullptr;
  std::unique_ptr<ts::Backend> backend;
  if (options.headless) {
    auto headless = std::make_unique<ts::HeadlessBackend>();
    headless->SetScreenSize({options.width, options.height});
    backend = std::move(headless);
  } else {
    ts::DesktopWindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.vsync = false;  // measure the work, not the display's refresh
    auto window_backend = std::make_unique<ts::DesktopBackend>(window);
    desktop = window_backend.get();
    backend = std::move(window_backend);
  }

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

  const ts::ScreenSize pixels = game.engine().screenSize();
  std::printf("editor frame time at %d x %d%s, %zu objects, %d frames each (ms)\n", pixels.width,
              pixels.height, options.headless ? " headless (nothing drawn)" : "",
              editor->edits().level().objects.size(), options.frames);
  const auto keep = [&](bool wanted) {
    if (wanted && desktop != nullptr && !options.screenshot.empty()) desktop->KeepNextFrame();
  };
  const auto write = [&](const std::string& file) {
    if (desktop == nullptr || options.screenshot.empty()) return;
    if (!desktop->keptFrame()) throw std::runtime_error("no frame was kept for " + file);
    ts::WritePng(file, *desktop->keptFrame());
  };
  using Clock = std::chrono::steady_clock;
  // Each frame's work from the change that starts it (a slider moved, an
  // edit) to the frame shown.
  const auto measure = [&](Frames& frames, const auto& changeBefore) {
    const double processBefore = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (int frame = 0; frame < options.frames; ++frame) {
      const Clock::time_point start = Clock::now();
      const double gameStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
      changeBefore(frame);
      game.Step();
      frames.game.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - gameStart);
      frames.wall.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    frames.processCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
  };

  // Nothing changes: the drawing alone.
  Frames still;
  measure(still, [](int) {});
  // The slider there and back again over the frames.
  Frames scrubbed;
  measure(scrubbed, [&](int frame) {
    const float phase = static_cast<float>(frame) / static_cast<float>(options.frames);
    slider.SetValue(phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f);
    keep(frame == options.frames / 4);  // half way along the timeline
  });
  write(options.screenshot);
  const int meshes = MeshesInScene(game.engine());
  slider.SetValue(0.0f);
  editor->PlayOrPause();
  Frames played;
  measure(played, [](int) {});
  if (editor->time() < editor->edits().level().duration) editor->PlayOrPause();
  // An edit every frame, as a maker turning, painting and putting down kits
  // and taking them back: three edits undone one by one, then redone.
  ts::LevelEdits& edits = editor->edits();
  const ts::PlacedKit turned = edits.level().objects[5];
  const std::string painted = edits.level().objects[7].id;
  edits.TurnTo(turned.id, 0.0, turned.pose.turn + 45.0f);
  edits.Paint(painted, edits.level().duration / 2.0, 3);
  edits.Place(shelf.front().name, ts::KitPose{{0.0f, 0.0f, 0.0f}, 180.0f, 2.0f, 0, true});
  const int lastWholeCycle = (options.frames / 6) * 6 - 1;
  Frames edited;
  measure(edited, [&](int frame) {
    if (frame % 6 < 3) {
      editor->Undo();
    } else {
      editor->Redo();
    }
    keep(frame == lastWholeCycle);  // every edit redone
  });
  write(Suffixed(options.screenshot, "-edited"));

  std::printf("meshes drawn half way along the timeline: %d\n", meshes);
  std::printf("%-10s %8s %8s %8s %9s %9s %8s\n", "", "median", "p99", "max", "cpu/frame",
              "game/frame", "game p99");
  Print("still", still);
  Print("scrubbed", scrubbed);
  Print("played", played);
  Print("both", Joined(scrubbed, played));
  Print("edited", edited);
  return game.engine().log().errorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs(
        "usage: timeseek_editor_frames_bench [--size WxH] [--frames N] [--objects N] "
        "[--screenshot FILE] [--headless]\n",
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
