// Cost of one headless Engine::Frame with many components that each do
// trivial work in Update.
//
// BM_EngineFrame: `objects` objects with three components each (three
// different types), every one of which counts in its Update. Read the
// "per_hook" counter: frame time divided by the number of Update calls.
// BM_EmptyEngineFrame: the same frame with no objects, the fixed cost that
// every frame pays whatever the scene holds.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "bench_statistics.h"

namespace ts::bench {
namespace {

constexpr float kDelta = 0.02f;
constexpr int kComponentsPerObject = 3;

// Three component types, so that a frame calls three different Update overrides.
template <int Kind>
class Worker final : public Component {
 public:
  void Update() override { ++updates; }
  std::uint64_t updates = 0;
};

struct Scene {
  std::vector<Worker<0>*> first;
  std::vector<Worker<1>*> second;
  std::vector<Worker<2>*> third;

  std::uint64_t TotalUpdates() const {
    std::uint64_t total = 0;
    for (const auto* worker : first) total += worker->updates;
    for (const auto* worker : second) total += worker->updates;
    for (const auto* worker : third) total += worker->updates;
    return total;
  }
};

Scene MakeScene(Engine& engine, std::int64_t objects) {
  Scene scene;
  for (std::int64_t i = 0; i < objects; ++i) {
    GameObject& object = engine.CreateGameObject("Worker " + std::to_string(i));
    scene.first.push_back(&object.AddComponent<Worker<0>>());
    scene.second.push_back(&object.AddComponent<Worker<1>>());
    scene.third.push_back(&object.AddComponent<Worker<2>>());
  }
  return scene;
}

void BM_EngineFrame(benchmark::State& state) {
  const std::int64_t objects = state.range(0);
  const std::int64_t hooks = objects * kComponentsPerObject;
  BenchEngine bench;
  Engine& engine = bench.engine();
  const Scene scene = MakeScene(engine, objects);
  engine.Frame(kDelta);  // start-up hooks and every Start run here, untimed
  const std::uint64_t before = scene.TotalUpdates();

  for (auto _ : state) {
    engine.Frame(kDelta);
    benchmark::ClobberMemory();
  }

  const auto expected =
      static_cast<std::uint64_t>(state.iterations()) * static_cast<std::uint64_t>(hooks);
  if (scene.TotalUpdates() - before != expected) {
    state.SkipWithError("not every Update ran once a frame");
  }
  if (bench.errors() != 0) state.SkipWithError("the engine reported errors");
  state.counters["per_hook"] =
      benchmark::Counter(static_cast<double>(hooks), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_EmptyEngineFrame(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine();
  engine.Frame(kDelta);
  for (auto _ : state) {
    engine.Frame(kDelta);
    benchmark::ClobberMemory();
  }
  if (bench.errors() != 0) state.SkipWithError("the engine reported errors");
}

BENCHMARK(BM_EngineFrame)
    ->ArgName("objects")
    ->Arg(10000)
    ->Arg(100)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_EmptyEngineFrame)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace ts::bench
