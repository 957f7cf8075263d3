// Kit levels: a level of 500 kit placements (the shipped kits in turn, with
// colours and poses), read from its file and built into the scene.
//
//   BM_ExpandKits        the expansion alone, on the parsed file, kits read
//   BM_LoadKitLevel      Resources::LoadTemplate from nothing: the level file,
//                        the kit files, the expansion and the template
//   BM_LoadFlatLevel     the same objects written out in full in one file
//   BM_BuildKitLevel     BM_LoadKitLevel plus Instantiate into the scene
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "kit_assets.h"
#include "platform/kit_expansion.h"
#include "platform/mesh_renderer.h"
#include "platform/resources.h"
#include "platform/scene_components.h"

namespace ts {
namespace {

constexpr int kPlacements = 500;

const bench::KitChoice kChoices[] = {
    {"Person", "walk", "shirt"}, {"Person", "sit", "trousers"}, {"Cat", "sleep", "fur"},
    {"Tree", "", "leaves"},      {"House", "doorOpen", "roof"}, {"Car", "", "paint"},
    {"Table", "", ""},           {"LampPost", "", "light"},     {"Crate", "", ""},
    {"Person", "wave", "hair"},
};

nlohmann::json CrowdLevel() {
  return {{"name", "Crowd"}, {"children", bench::KitPlacements(kPlacements, kChoices, 25, 3.0)}};
}

// An assets folder of its own: the shipped kits, the crowd level and the same
// level with every placement written out.
class CrowdAssets {
 public:
  explicit CrowdAssets(Engine& engine) : resources_(engine, folder_.path()) {
    level_ = CrowdLevel();
    folder_.Write("Level/Crowd.json", level_);
    flat_ = WithKitsExpanded(level_, resources_, "Crowd.json");
    folder_.Write("Level/Flat.json", flat_);
  }

  Resources& resources() { return resources_; }
  const nlohmann::json& level() const { return level_; }
  const nlohmann::json& flat() const { return flat_; }

 private:
  bench::ScratchAssets folder_{"Kits"};
  Resources resources_;
  nlohmann::json level_;
  nlohmann::json flat_;
};

void Label(benchmark::State& state, const CrowdAssets& assets) {
  std::size_t meshes = 0;
  state.counters["objects"] = static_cast<double>(bench::ObjectsIn(assets.flat(), meshes));
  state.counters["meshes"] = static_cast<double>(meshes);
  state.counters["placements"] = kPlacements;
}

void BM_ExpandKits(benchmark::State& state) {
  bench::BenchEngine bench;
  RegisterSceneComponents(bench.engine().registry());
  CrowdAssets assets(bench.engine());
  for (auto _ : state) {
    state.PauseTiming();
    nlohmann::json document = assets.level();
    state.ResumeTiming();
    document = WithKitsExpanded(std::move(document), assets.resources(), "Crowd.json");
    benchmark::DoNotOptimize(document);
  }
  Label(state, assets);
}
BENCHMARK(BM_ExpandKits)->Unit(benchmark::kMillisecond);

void LoadFromNothing(benchmark::State& state, const char* asset, bool instantiate) {
  bench::BenchEngine bench;
  Engine& engine = bench.engine();
  RegisterSceneComponents(engine.registry());
  CrowdAssets assets(engine);
  for (auto _ : state) {
    {
      auto level = assets.resources().LoadTemplate(asset);
      if (instantiate) {
        GameObject& built = engine.Instantiate(*level, Vec3(0.0f), kIdentityRotation);
        state.PauseTiming();
        engine.Destroy(built);
        engine.Frame(0.02f);
      } else {
        state.PauseTiming();
      }
    }
    assets.resources().UnloadUnusedAssets();
    state.ResumeTiming();
  }
  if (bench.errors() != 0) state.SkipWithError("the engine reported errors");
  Label(state, assets);
}

void BM_LoadKitLevel(benchmark::State& state) {
  LoadFromNothing(state, "Level/Crowd", false);
}
BENCHMARK(BM_LoadKitLevel)->Unit(benchmark::kMillisecond);

void BM_LoadFlatLevel(benchmark::State& state) {
  LoadFromNothing(state, "Level/Flat", false);
}
BENCHMARK(BM_LoadFlatLevel)->Unit(benchmark::kMillisecond);

void BM_BuildKitLevel(benchmark::State& state) {
  LoadFromNothing(state, "Level/Crowd", true);
}
BENCHMARK(BM_BuildKitLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts
