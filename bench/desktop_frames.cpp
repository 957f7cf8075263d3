// timeseek_desktop_frames_bench: the wall time of whole frames in the game's
// window, level by level, while the time slider sweeps the level's timeline
// from start to end and back, the way a player scrubs. Prints the median,
// the 99th percentile and the slowest frame of each level, the CPU time per
// frame of the whole process (the game's thread and llvmpipe's rasteriser
// threads) and of the game's thread alone, and the 99th percentile of the
// game thread's CPU time per frame (on a shared machine these move less than
// the wall time does), the worst 99th
// percentile of all, and the process's peak resident memory after visiting
// every level (the window, the renderer and the game with all its levels).
// With --dense-fixture the game reads an assets folder of its own in which
// AutumnForest carries a crowd of kits, walking people among them, as dense
// as a level may be (bench/dense_level.h). After the frames, the memory after
// each level (resident, anonymous, and what malloc holds in use and free) and
// where the resident memory is at the end, mapping by mapping. And what the
// scene renderer handed OpenGL per frame, pass by pass (SceneDrawCounts):
// draw calls, instances, vertices and triangles, on average over the frames.
//
//   xvfb-run -a -s "-screen 0 1080x1920x24" timeseek_desktop_frames_bench [--size WxH] [--frames N]
//   [--level NAME] [--dense-fixture]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "app/game_session.h"
#include "app/scratch_folder.h"
#include "dense_level.h"
#include "level/game_manager.h"
#include "level/level_data.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine.h"
#include "platform/gl/scene_draw_counts.h"
#include "platform/mesh_renderer.h"
#include "platform/ui/slider.h"
#include "process_memory.h"
#include "profile/player_setting.h"

namespace {

struct Options {
  int width = 540;
  int height = 960;
  int frames = 240;   // measured per level
  std::string level;  // empty: every level
  bool denseFixture = false;
};

bool Parse(int argc, char** argv, Options& options) {
  int i = 1;
  for (; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--dense-fixture") {
      options.denseFixture = true;
      --i;  // a switch without a value
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[i + 1];
    if (flag == "--size") {
      if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2) return false;
    } else if (flag == "--level") {
      options.level = value;
    } else if (flag == "--frames") {
      options.frames = std::atoi(value.c_str());
    } else {
      return false;
    }
  }
  return options.frames > 0 && options.width >= 64 && options.height >= 64;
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
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A level's draw counts, summed over its measured frames.
struct LevelDraws {
  std::string level;
  ts::SceneDrawCounts sum;
};

void AddPass(ts::PassDrawCounts& sum, const ts::PassDrawCounts& frame) {
  sum.drawCalls += frame.drawCalls;
  sum.instances += frame.instances;
  sum.vertices += frame.vertices;
  sum.triangles += frame.triangles;
}

void PrintDraws(const std::vector<LevelDraws>& levels, int frames) {
  std::printf(
      "\nper frame, on average: draw calls, instances, vertices, triangles (k: thousands)\n");
  std::printf("%-18s %26s %26s %26s\n", "level", "shadow", "lit", "outline");
  const double perFrame = 1.0 / static_cast<double>(frames);
  auto pass = [perFrame](const ts::PassDrawCounts& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%5.0f %5.0f %6.1fk %6.1fk",
                  static_cast<double>(p.drawCalls) * perFrame,
                  static_cast<double>(p.instances) * perFrame,
                  static_cast<double>(p.vertices) * perFrame / 1e3,
                  static_cast<double>(p.triangles) * perFrame / 1e3);
    return std::string(text);
  };
  for (const LevelDraws& level : levels) {
    std::printf("%-18s %26s %26s %26s\n", level.level.c_str(), pass(level.sum.shadow).c_str(),
                pass(level.sum.lit).c_str(), pass(level.sum.outline).c_str());
  }
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

int Run(const Options& options) {
  ts::ScratchFolder data("timeseek-bench");
  std::unique_ptr<ts::bench::DenseLevelAssets> dense;
  if (options.denseFixture) {
    dense = std::make_unique<ts::bench::DenseLevelAssets>(TIMESEEK_BENCH_ASSETS);
    std::printf("dense fixture: %s with %d kit placements added\n",
                ts::bench::DenseLevelAssets::kHost, dense->placements());
  }
  ts::DesktopWindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.vsync = false;  // measure the work, not the display's refresh
  auto backend = std::make_unique<ts::DesktopBackend>(window);
  ts::DesktopBackend& desktop = *backend;

  ts::SessionOptions session;
  session.assetsPath = dense ? dense->path() : std::filesystem::path(TIMESEEK_BENCH_ASSETS);
  session.dataPath = data.path();
  session.seed = 1;
  ts::GameSession game(session, std::move(backend));
  game.WriteReturningProfile();
  game.Start();
  game.Step(3);
  const auto catalogue = game.engine().resources().Load<ts::LevelData>(ts::LevelData::kPath);

  const ts::ScreenSize pixels = desktop.screenSize();
  std::printf("frame time at %d x %d, %d frames per level (ms)\n", pixels.width, pixels.height,
              options.frames);
  std::printf("%-18s %8s %8s %8s %8s %9s %9s %8s\n", "level", "meshes", "median", "p99", "max",
              "cpu/frame", "game/frame", "game p99");
  using Clock = std::chrono::steady_clock;
  double worstP99 = 0.0;
  std::string worstLevel;
  std::vector<double> all;
  std::vector<LevelDraws> draws;
  ts::SceneDrawCounts& counts = game.engine().Context<ts::SceneDrawCounts>();
  std::vector<std::pair<std::string, ts::bench::MemorySample>> memory;
  memory.emplace_back("(first frames)", ts::bench::SampleMemory());
  for (std::size_t index = 0; index < catalogue->levelList.size(); ++index) {
    if (!options.level.empty() && catalogue->levelList[index].name != options.level) continue;
    game.RebuildInto(static_cast<std::uint16_t>(index));
    game.Step(27);  // the first frames of the level drawn
    const int meshes = MeshesInScene(game.engine());
    ts::Slider& slider = game.timeSlider();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(options.frames));
    std::vector<double> gameTimes;
    gameTimes.reserve(static_cast<std::size_t>(options.frames));
    const double processCpuBefore = ProcessCpuMs();
    const double threadCpuBefore = ThreadCpuMs();
    LevelDraws& levelDraws = draws.emplace_back();
    levelDraws.level = catalogue->levelList[index].name;
    for (int frame = 0; frame < options.frames; ++frame) {
      // There and back again over the measured frames.
      const float phase = static_cast<float>(frame) / static_cast<float>(options.frames);
      slider.SetValue(phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f);
      counts = {};
      const Clock::time_point start = Clock::now();
      const double gameStart = ThreadCpuMs();
      game.Step();
      gameTimes.push_back(ThreadCpuMs() - gameStart);
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      AddPass(levelDraws.sum.shadow, counts.shadow);
      AddPass(levelDraws.sum.lit, counts.lit);
      AddPass(levelDraws.sum.outline, counts.outline);
    }
    const double frames = static_cast<double>(options.frames);
    const double processCpu = (ProcessCpuMs() - processCpuBefore) / frames;
    const double threadCpu = (ThreadCpuMs() - threadCpuBefore) / frames;
    const double p99 = Percentile(times, 0.99);
    std::printf("%-18s %8d %8.2f %8.2f %8.2f %9.2f %9.2f %8.2f\n",
                catalogue->levelList[index].name.c_str(), meshes, Percentile(times, 0.5), p99,
                *std::max_element(times.begin(), times.end()), processCpu, threadCpu,
                Percentile(gameTimes, 0.99));
    if (p99 > worstP99) {
      worstP99 = p99;
      worstLevel = catalogue->levelList[index].name;
    }
    all.insert(all.end(), times.begin(), times.end());
    memory.emplace_back(catalogue->levelList[index].name, ts::bench::SampleMemory());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("all levels: median %.2f ms, p99 %.2f ms; worst level p99 %.2f ms (%s)\n",
              Percentile(all, 0.5), Percentile(all, 0.99), worstP99, worstLevel.c_str());
  PrintDraws(draws, options.frames);
  std::printf("\nmemory after each level (MB)\n%-18s %8s %8s %8s %8s %8s\n", "level", "rss", "anon",
              "malloc", "free", "peak");
  for (const auto& [name, sample] : memory) {
    std::printf("%-18s %8.1f %8.1f %8.1f %8.1f %8.1f\n", name.c_str(), sample.rssMb,
                sample.anonymousMb, sample.heapInUseMb, sample.heapFreeMb, sample.peakMb);
  }
  ts::bench::PrintResidentByMapping(12);
  std::printf("peak resident memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return game.engine().log().errorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs(
        "usage: timeseek_desktop_frames_bench [--size WxH] [--frames N] [--level NAME] "
        "[--dense-fixture]\n",
        stderr);
    return 2;
  }
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek_desktop_frames_bench: %s\n", error.what());
    return 1;
  }
}
