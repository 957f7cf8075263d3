// Cost of handing out a pooled object, beside making and destroying a copy of
// the same template each time.
//
// The template: a switched-off "Bullet" with a child and a component that
// counts its OnEnable, Update and OnDisable, as a small game object would.
//
// BM_PoolGetInstance: a pool of 30 in-use objects of which one, the newest, is
// free, so that GetInstance walks all 30 entries (the most it ever walks).
// Each iteration is GetInstance (the free object, switched on) and
// SetActive(false) (given back).
// BM_InstantiateAndDestroy: each iteration makes a copy as a pool makes a new
// one (Instantiate at the stored pose, SetActive(true)), destroys it, and runs
// one frame so that the destroy is carried out (hooks and memory go at the end
// of a frame).
// BM_FrameOnly: that frame with nothing to sweep; subtract it from
// BM_InstantiateAndDestroy for making and destroying alone.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "bench_statistics.h"
#include "pool/pool.h"

namespace ts::bench {
namespace {

constexpr float kDelta = 0.02f;
constexpr int kPoolSize = 30;

class Bullet final : public Component {
 public:
  void OnEnable() override { ++enables; }
  void Update() override { ++updates; }
  void OnDisable() override { ++disables; }
  std::uint64_t enables = 0;
  std::uint64_t updates = 0;
  std::uint64_t disables = 0;
};

GameObject& MakeTemplate(Template& bullets) {
  GameObject& root = bullets.CreateRoot("Bullet");
  root.SetActive(false);
  root.transform().SetPosition({1.0f, 2.0f, 3.0f});
  root.AddComponent<Bullet>();
  bullets.CreateChild(root, "Trail");
  return root;
}

void BM_PoolGetInstance(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine();
  Template bullets(engine, "bullet");
  GameObject& original = MakeTemplate(bullets);
  Pool& pool = engine.CreateGameObject("Pool").AddComponent<Pool>();
  pool.templateObject = &original;
  engine.Frame(kDelta);  // Start and the first trim passes, untimed
  GameObject* last = nullptr;
  for (int i = 0; i < kPoolSize; ++i) last = pool.GetInstance();
  last->SetActive(false);

  bool same = true;
  for (auto _ : state) {
    GameObject* object = pool.GetInstance();
    same = same && object == last;
    object->SetActive(false);
    benchmark::ClobberMemory();
  }

  if (!same || pool.pooledObjectList.size() != kPoolSize) {
    state.SkipWithError("GetInstance did not hand out the one free object");
  }
  if (bench.errors() != 0) state.SkipWithError("the engine reported errors");
}

void BM_InstantiateAndDestroy(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine();
  Template bullets(engine, "bullet");
  const GameObject& original = MakeTemplate(bullets);
  engine.Frame(kDelta);

  for (auto _ : state) {
    GameObject& copy = engine.Instantiate(original, original.transform().position(),
                                          original.transform().rotation(), nullptr);
    copy.SetActive(true);
    engine.Destroy(copy);
    engine.Frame(kDelta);
    benchmark::ClobberMemory();
  }

  if (!engine.roots().empty()) state.SkipWithError("a copy outlived its frame");
  if (bench.errors() != 0) state.SkipWithError("the engine reported errors");
}

void BM_FrameOnly(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = bench.engine();
  Template bullets(engine, "bullet");
  MakeTemplate(bullets);
  engine.Frame(kDelta);
  for (auto _ : state) {
    engine.Frame(kDelta);
    benchmark::ClobberMemory();
  }
  if (bench.errors() != 0) state.SkipWithError("the engine reported errors");
}

BENCHMARK(BM_PoolGetInstance)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_InstantiateAndDestroy)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FrameOnly)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace ts::bench
