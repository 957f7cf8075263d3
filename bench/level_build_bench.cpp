// Level build: the work from BuildUp to SetGame for the largest catalogue
// level, without the two frame waits in between.
//
// A rebuild is the restart's own work (step 1: template, old level away,
// controller reset) plus two frames (step 2: the new level; step 3: SetGame).
// The frames also run everything else of the game; an idle frame's time,
// measured beside it, is taken off for each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/game_session.h"
#include "level/game_manager.h"
#include "level/level_data.h"
#include "level/level_manager.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

using Clock = std::chrono::steady_clock;

// The catalogue entry whose template has the most objects.
std::uint16_t LargestLevel(GameSession& session, std::string& name) {
  auto catalogue = session.engine().resources().Load<LevelData>(LevelData::kPath);
  std::uint16_t largest = 0;
  std::uintmax_t largestSize = 0;
  for (std::size_t i = 0; i < catalogue->levelList.size(); ++i) {
    const auto file = session.engine().resources().FileOf("Level/" + catalogue->levelList[i].name);
    const auto size = std::filesystem::file_size(file);
    if (size > largestSize) {
      largestSize = size;
      largest = static_cast<std::uint16_t>(i);
      name = catalogue->levelList[i].name;
    }
  }
  return largest;
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BM_LevelBuild(benchmark::State& state) {
  SessionOptions options;
  options.assetsPath = TIMESEEK_BENCH_ASSETS;
  options.dataPath = std::filesystem::temp_directory_path() / "timeseek-bench-build";
  GameSession session(options);
  session.Start();
  session.Step(3);
  std::string name;
  const std::uint16_t level = LargestLevel(session, name);
  GameManager& game = session.game();

  // An idle frame of the game with that level in play.
  session.profile().levelNum = level;
  game.LevelRestart();
  session.Step(3);
  std::vector<double> idle;
  for (int i = 0; i < 400; ++i) {
    const auto start = Clock::now();
    session.Step();
    idle.push_back(Seconds(Clock::now() - start));
  }
  std::nth_element(idle.begin(), idle.begin() + idle.size() / 2, idle.end());
  const double idleFrame = idle[idle.size() / 2];

  for (auto _ : state) {
    session.profile().levelNum = level;
    const auto start = Clock::now();
    game.LevelRestart();
    session.Step(2);
    const double elapsed = Seconds(Clock::now() - start) - 2 * idleFrame;
    state.SetIterationTime(std::max(elapsed, 0.0));
    if (game.currentLevel == nullptr || game.stepIndex != 0) state.SkipWithError("no level built");
  }
  state.SetLabel(name + ", " + std::to_string(game.stepCount) + " targets");
  state.counters["idle_frame_us"] = idleFrame * 1e6;
}
BENCHMARK(BM_LevelBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ts
