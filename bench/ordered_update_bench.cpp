// Cost per callback of one per-frame pass of the ordered update dispatcher,
// beside a plain loop over std::function calling the same work.
//
// Each case registers `callbacks` ticks of real components, spread round-robin
// over `groups` orders (0 to groups - 1) of the order-0-and-above frame chain,
// and times the post host's OnUpdate: one pass over that chain. The plain loop
// calls the same components' ticks in the same order the dispatcher does
// (orders ascending, latest registration first within an order), so both touch
// the same memory. Read the "per_callback" counter: seconds per callback.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "bench_statistics.h"
#include "frame/ordered_update.h"

namespace ts::bench {
namespace {

// A component whose tick does trivial work: it counts.
class Ticker final : public Component {
 public:
  void Tick() { ++ticks; }
  std::uint64_t ticks = 0;
};

std::vector<Ticker*> MakeTickers(Engine& engine, std::int64_t count) {
  std::vector<Ticker*> tickers;
  tickers.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    GameObject& object = engine.CreateGameObject("Ticker " + std::to_string(i));
    tickers.push_back(&object.AddComponent<Ticker>());
  }
  return tickers;
}

std::int32_t OrderOf(std::size_t index, std::int64_t groups) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(index) % groups);
}

// The tickers in the order one dispatcher pass calls them.
std::vector<Ticker*> DispatchOrder(const std::vector<Ticker*>& tickers, std::int64_t groups) {
  std::vector<Ticker*> ordered;
  ordered.reserve(tickers.size());
  for (std::int64_t order = 0; order < groups; ++order) {
    for (std::size_t i = tickers.size(); i-- > 0;) {
      if (OrderOf(i, groups) == order) ordered.push_back(tickers[i]);
    }
  }
  return ordered;
}

std::uint64_t TotalTicks(const std::vector<Ticker*>& tickers) {
  std::uint64_t total = 0;
  for (const Ticker* ticker : tickers) total += ticker->ticks;
  return total;
}

void ReportPerCallback(benchmark::State& state, std::int64_t callbacks) {
  state.counters["per_callback"] = benchmark::Counter(
      static_cast<double>(callbacks),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CheckTicks(benchmark::State& state, const std::vector<Ticker*>& tickers,
                std::int64_t callbacks) {
  const auto expected =
      static_cast<std::uint64_t>(state.iterations()) * static_cast<std::uint64_t>(callbacks);
  if (TotalTicks(tickers) != expected) state.SkipWithError("not every callback ran once a pass");
}

void BM_OrderedUpdatePass(benchmark::State& state) {
  const std::int64_t callbacks = state.range(0);
  const std::int64_t groups = state.range(1);
  BenchEngine bench;
  const std::vector<Ticker*> tickers = MakeTickers(bench.engine(), callbacks);
  for (std::size_t i = 0; i < tickers.size(); ++i) {
    OrderedUpdate::Register(UpdateCallback::Bind(*tickers[i], &Ticker::Tick), OrderOf(i, groups));
  }

  std::int64_t chainLength = 0;
  for (const OrderGroup* group = OrderedUpdate::Head(OrderedUpdate::StepKind::kFrame, false);
       group != nullptr; group = group->next.get()) {
    ++chainLength;
  }
  if (chainLength != std::min(callbacks, groups)) {
    state.SkipWithError("the frame chain does not hold the expected groups");
    return;
  }

  std::function<void()>& pass = OrderedUpdate::postHost().OnUpdate;
  for (auto _ : state) {
    pass();
    benchmark::ClobberMemory();
  }

  CheckTicks(state, tickers, callbacks);
  if (bench.errors() != 0) state.SkipWithError("the engine reported errors");
  ReportPerCallback(state, callbacks);
}

void BM_PlainFunctionLoop(benchmark::State& state) {
  const std::int64_t callbacks = state.range(0);
  const std::int64_t groups = state.range(1);
  BenchEngine bench;
  const std::vector<Ticker*> tickers = MakeTickers(bench.engine(), callbacks);
  std::vector<std::function<void()>> functions;
  functions.reserve(tickers.size());
  for (Ticker* ticker : DispatchOrder(tickers, groups)) {
    functions.emplace_back([ticker] { ticker->Tick(); });
  }

  for (auto _ : state) {
    for (const std::function<void()>& function : functions) function();
    benchmark::ClobberMemory();
  }

  CheckTicks(state, tickers, callbacks);
  ReportPerCallback(state, callbacks);
}

void Cases(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"callbacks", "groups"});
  benchmark->ComputeStatistics("min", Fastest);
  for (const std::int64_t groups : {10, 1000}) {
    for (const std::int64_t callbacks : {1, 100, 10000}) benchmark->Args({callbacks, groups});
  }
}

BENCHMARK(BM_OrderedUpdatePass)->Apply(Cases);
BENCHMARK(BM_PlainFunctionLoop)->Apply(Cases);

}  // namespace
}  // namespace ts::bench
