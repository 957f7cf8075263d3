// Kit levels: a level of 500 kit placements (the shipped kits in turn, with
// colours and poses), read from its file and built into the scene.
//
//   BM_ExpandKits        the expansion alone, on the parsed file, kits read
//   BM_LoadKitLevel      Resources::LoadTemplate from nothing: the level file,
//                        the kit files, the expansion and the template
//   BM_LoadFlatLevel     the same objects written out in full in one file
//   BM_BuildKitLevel     BM_LoadKitLevel plus Instantiate into the scene
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "kit_placement.h"
#include "platform/kit_expansion.h"
#include "platform/mesh_renderer.h"
#include "platform/resources.h"
#include "platform/scene_components.h"

namespace ts {
namespace {

// Builds one generated level of 500 kit placements in two forms, compact and fully expanded, and
// times expanding, loading and instantiating it. CrowdAssets prepares both forms in a scratch
// folder before any timed loop starts. BM_ExpandKits works on the parsed document in memory, while
// the other three benchmarks share LoadFromNothing, which goes through the files. Each run ends by
// counting the expanded form, so the compact and flat cases report the same object and mesh
// totals.
constexpr int kPlacements = 500;

// The strings must never be null: the pose is turned into a std::string and the first character of
// the slot is read without a check.
struct KitChoice {
  const char* kit;
  const char* pose;  // "" for none
  const char* slot;  // a slot whose colour each placement changes, "" for none
};

const KitChoice kChoices[] = {
    {"Person", "walk", "shirt"}, {"Person", "sit", "trousers"}, {"Cat", "sleep", "fur"},
    {"Tree", "", "leaves"},      {"House", "doorOpen", "roof"}, {"Car", "", "paint"},
    {"Table", "", ""},           {"LampPost", "", "light"},     {"Crate", "", ""},
    {"Person", "wave", "hair"},
};

nlohmann::json CrowdLevel() {
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < kPlacements; ++i) {
    // The index alone decides everything, so each run gets the same level. For i = 27 the choice
    // is 27 % 10 = 7, a LampPost named LampPost27, at x = 2 * 3 = 6 and z = 1 * 3 = 3, turned by
    // 999 % 360 = 279 degrees, with light coloured (0.7, 0.5, 0.3, 1).
    const KitChoice& choice = kChoices[i % std::size(kChoices)];
    nlohmann::json placement = bench::KitPlacement(
        choice.kit, std::string(choice.kit) + std::to_string(i), static_cast<float>(i % 25) * 3.0f,
        static_cast<float>(i / 25) * 3.0f, static_cast<float>((i * 37) % 360), choice.pose);
    if (choice.slot[0] != '\0') {
      const float shade = static_cast<float>(i % 10) / 10.0f;
      placement["colors"] = {{choice.slot, {shade, 0.5, 1.0 - shade, 1}}};
    }
    children.push_back(std::move(placement));
  }
  return {{"name", "Crowd"}, {"children", std::move(children)}};
}

// An assets folder of its own: the shipped kits, the crowd level and the same
// level with every placement written out.
class CrowdAssets {
 public:
  // The kits link and level_ have to be in place before the expansion, which resolves the kits
  // through resources_.
  explicit CrowdAssets(Engine& engine) : resources_(engine, folder_.path()) {
    std::filesystem::create_directories(folder_.path() / "Level");
    std::filesystem::create_directory_symlink(std::filesystem::path(TIMESEEK_BENCH_ASSETS) / "Kits",
                                              folder_.path() / "Kits");
    level_ = CrowdLevel();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(folder_.path() / "Level/Crowd.json") << level_.dump();
    flat_ = WithKitsExpanded(level_, resources_, "Crowd.json");
    std::ofstream(folder_.path() / "Level/Flat.json") << flat_.dump();
  }

  Resources& resources() { return resources_; }
  const nlohmann::json& level() const { return level_; }
  const nlohmann::json& flat() const { return flat_; }

 private:
  class Folder {
   public:
    Folder()
        : path_(std::filesystem::temp_directory_path() /
                ("timeseek-bench-kits-" + std::to_string(std::random_device()()))) {
      std::filesystem::create_directories(path_);
    }
    // remove_all deletes the Kits link itself and does not follow it, so the shipped kits stay.
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

   private:
    std::filesystem::path path_;
  };

  // Must stay declared before resources_, whose initializer uses its path. Being a member, it also
  // removes the folder if the constructor body throws.
  Folder folder_;
  Resources resources_;
  nlohmann::json level_;
  nlohmann::json flat_;
};

// Adds to `meshes` without resetting it, so the caller starts it at zero. The object itself counts
// as one: a root with two childless children gives 3. Every component needs a "type" key.
std::size_t ObjectsIn(const nlohmann::json& object, std::size_t& meshes) {
  std::size_t count = 1;
  if (auto components = object.find("components"); components != object.end()) {
    for (const auto& component : *components) meshes += component["type"] == "MeshRenderer";
  }
  if (auto children = object.find("children"); children != object.end()) {
    for (const auto& child : *children) count += ObjectsIn(child, meshes);
  }
  return count;
}

void Label(benchmark::State& state, const CrowdAssets& assets) {
  std::size_t meshes = 0;
  state.counters["objects"] = static_cast<double>(ObjectsIn(assets.flat(), meshes));
  state.counters["meshes"] = static_cast<double>(meshes);
  state.counters["placements"] = kPlacements;
}

void BM_ExpandKits(benchmark::State& state) {
  bench::BenchEngine bench;
  RegisterSceneComponents(bench.engine().registry());
  CrowdAssets assets(bench.engine());
  for (auto _ : state) {
    state.PauseTiming();
    // The expansion consumes its input, so each iteration needs a fresh copy, made while the clock
    // is stopped.
    nlohmann::json document = assets.level();
    state.ResumeTiming();
    document = WithKitsExpanded(std::move(document), assets.resources(), "Crowd.json");
    benchmark::DoNotOptimize(document);
  }
  Label(state, assets);
}
BENCHMARK(BM_ExpandKits)->Unit(benchmark::kMillisecond);

// Both branches stop the clock inside the inner block, so releasing `level` at its closing brace
// is untimed. That release also comes before UnloadUnusedAssets, so this function no longer holds
// the template when unused assets are dropped.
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
        // A destroy is carried out at the end of a frame, so one frame runs here to clear the
        // built level before the next iteration.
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
