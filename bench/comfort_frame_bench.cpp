// What the comfort choices add to a frame of play: one headless frame of the
// game scene on the first shipped level, with the choices off and with the
// stronger find mark (two targets found, their marks following them) and
// larger text on, which walks the interface's texts every frame.
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "profile/comfort.h"

namespace ts {
namespace {

using Clock = std::chrono::steady_clock;

void BM_PlayFrame(benchmark::State& state) {
  // 0: choices off; 1: the stronger mark; 2: larger text; 3: both.
  const bool marked = (state.range(0) & 1) != 0;
  const bool larger = (state.range(0) & 2) != 0;
  SessionOptions options;
  options.assetsPath = TIMESEEK_BENCH_ASSETS;
  options.dataPath = std::filesystem::temp_directory_path() / "timeseek-bench-comfort";
  std::filesystem::remove_all(options.dataPath);
  GameSession session(options);
  session.WriteReturningProfile();
  session.Start();
  session.Step(3);
  Comfort* comfort = FindComfort(session.engine());
  if (comfort == nullptr) {
    state.SkipWithError("the scene has no comfort setting");
    return;
  }
  comfort->strongMark = marked;
  comfort->largerText = larger;
  // Two targets counted found, so that two marks follow their targets.
  session.game().stepIndex = 2;
  session.Step(30);
  for (auto _ : state) {
    const auto start = Clock::now();
    session.Step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.SetLabel(marked && larger ? "stronger mark and larger text"
                 : marked         ? "stronger mark"
                 : larger         ? "larger text"
                                  : "choices off");
  std::filesystem::remove_all(options.dataPath);
}
BENCHMARK(BM_PlayFrame)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ts
