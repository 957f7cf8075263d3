// Level build: the work from BuildUp to SetGame, without the two frame waits
// in between.
//
//   BM_LevelBuild       the largest catalogue level (by file size), as shipped
//   BM_DenseLevelBuild  that level with a crowd of kit placements added
//                       (people, trees, houses, props; about 1,200 meshes)
//                       and tracks that move the people's arms, in a scratch
//                       assets folder beside the shipped one
//   BM_DenseLevelMoveOn rebuilds into two such levels in turn, as moving on
//                       to the next level does: its file read each time
//
// A rebuild is the restart's own work (step 1: template, old level away,
// controller reset) plus two frames (step 2: the new level; step 3: SetGame).
// The frames also run everything else of the game; an idle frame's time,
// measured beside it, is taken off for each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "kit_assets.h"
#include "level/game_manager.h"
#include "level/level_data.h"
#include "level/level_manager.h"
#include "platform/mesh_renderer.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path kShipped = TIMESEEK_BENCH_ASSETS;

nlohmann::json ReadShipped(const std::filesystem::path& relative) {
  std::ifstream in(kShipped / relative);
  return nlohmann::json::parse(in);
}

// The catalogue's level names, in order.
std::vector<std::string> CatalogueNames() {
  const nlohmann::json catalogue = ReadShipped(std::string(LevelData::kPath) + ".json");
  std::vector<std::string> names;
  for (const auto& entry : catalogue["levelList"]) {
    names.push_back(entry["name"].get<std::string>());
  }
  return names;
}

// The catalogue entry whose file is the largest.
std::uint16_t LargestLevel(const std::vector<std::string>& names) {
  std::uint16_t largest = 0;
  std::uintmax_t largestSize = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto size = std::filesystem::file_size(kShipped / "Level" / (names[i] + ".json"));
    if (size > largestSize) {
      largestSize = size;
      largest = static_cast<std::uint16_t>(i);
    }
  }
  return largest;
}

// Objects and MeshRenderers in the tree under `object`, itself included.
void Count(const GameObject& object, std::size_t& objects, std::size_t& meshes) {
  ++objects;
  meshes += object.GetComponent<MeshRenderer>() != nullptr;
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    Count(transform.GetChild(i).gameObject(), objects, meshes);
  }
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Rebuilds into the catalogue levels `levels` of the assets at `assets` in
// turn, timed: with one level, restarts of it.
void MeasureRebuilds(benchmark::State& state, const std::filesystem::path& assets,
                     const std::vector<std::uint16_t>& levels) {
  SessionOptions options;
  options.assetsPath = assets;
  options.dataPath = std::filesystem::temp_directory_path() / "timeseek-bench-build";
  GameSession session(options);
  session.Start();
  session.Step(3);
  GameManager& game = session.game();

  // An idle frame of the game with the first level in play.
  session.profile().levelNum = levels.front();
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

  std::size_t next = 0;
  for (auto _ : state) {
    session.profile().levelNum = levels[next++ % levels.size()];
    const auto start = Clock::now();
    game.LevelRestart();
    session.Step(2);
    const double elapsed = Seconds(Clock::now() - start) - 2 * idleFrame;
    state.SetIterationTime(std::max(elapsed, 0.0));
    if (game.currentLevel == nullptr || game.stepIndex != 0) state.SkipWithError("no level built");
  }
  if (game.currentLevel == nullptr) return;
  const GameObject& built = game.currentLevel->gameObject();
  std::size_t objects = 0;
  std::size_t meshes = 0;
  Count(built, objects, meshes);
  state.SetLabel(built.name() + ", " + std::to_string(game.stepCount) + " targets");
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["meshes"] = static_cast<double>(meshes);
  state.counters["idle_frame_us"] = idleFrame * 1e6;
}

void BM_LevelBuild(benchmark::State& state) {
  MeasureRebuilds(state, kShipped, {LargestLevel(CatalogueNames())});
}
BENCHMARK(BM_LevelBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- the dense level

constexpr int kCrowdPlacements = 120;

const bench::KitChoice kCrowd[] = {
    {"Person", "walk", "shirt"}, {"Tree", "", "leaves"},      {"House", "doorOpen", "roof"},
    {"Bench", "", ""},           {"Person", "wave", "hair"},  {"PineTree", "", ""},
    {"Shop", "lit", "awning"},   {"Crate", "", ""},           {"Child", "sit", "shirt"},
    {"Bush", "berries", ""},     {"Car", "", "paint"},        {"LampPost", "", "light"},
    {"Chef", "carry", "apron"},  {"Tower", "closed", "flag"}, {"Dog", "run", "fur"},
    {"Barrel", "lying", ""},     {"Cat", "sit", "fur"},       {"Bicycle", "", "frame"},
    {"Signpost", "turned", ""},  {"Mailbox", "flagUp", ""},
};

// `base` with the crowd among its children, and tracks that swing the arms
// of the people in it through the level's timeline.
nlohmann::json WithCrowd(nlohmann::json base) {
  nlohmann::json crowd{{"name", "Crowd"},
                       {"position", {-12, 0, 6}},
                       {"children", bench::KitPlacements(kCrowdPlacements, kCrowd, 12, 2.5)}};
  nlohmann::json tracks = nlohmann::json::array();
  for (const auto& placement : crowd["children"]) {
    const std::string kit = placement["kit"];
    if (kit != "Person" && kit != "Child" && kit != "Chef") continue;
    for (const char* arm : {"ArmL", "ArmR"}) {
      tracks.push_back({{"target", "Crowd/" + placement["name"].get<std::string>() + "/" + arm},
                        {"property", "rotation"},
                        {"keys", {{0, 0, 0, 0}, {5, -60, 0, 0}, {10, 0, 0, 0}}}});
    }
  }
  for (auto& component : base["components"]) {
    if (component["type"] == "TimelinePlayer") {
      for (auto& track : tracks) component["tracks"].push_back(std::move(track));
    }
  }
  base["children"].push_back(std::move(crowd));
  return base;
}

// The shipped levels and the catalogue, with two copies of the largest level
// with the crowd added ("Dense<Name>" and "Dense<Name>B") at its end.
class DenseAssets {
 public:
  DenseAssets() {
    const std::vector<std::string> names = CatalogueNames();
    const std::string& largest = names[LargestLevel(names)];
    for (const std::string& name : names) assets_.Link("Level/" + name + ".json");
    const nlohmann::json dense = WithCrowd(ReadShipped("Level/" + largest + ".json"));
    nlohmann::json catalogue = ReadShipped(std::string(LevelData::kPath) + ".json");
    for (const std::string& name : {"Dense" + largest, "Dense" + largest + "B"}) {
      assets_.Write("Level/" + name + ".json", dense);
      catalogue["levelList"].push_back({{"name", name}});
    }
    assets_.Write(std::string(LevelData::kPath) + ".json", catalogue);
    first_ = static_cast<std::uint16_t>(names.size());
  }

  const std::filesystem::path& path() const { return assets_.path(); }
  std::uint16_t first() const { return first_; }
  std::uint16_t second() const { return static_cast<std::uint16_t>(first_ + 1); }

 private:
  bench::ScratchAssets assets_{"Fonts", "Images", "Kits", "Scenes", "Sounds", "settings.json"};
  std::uint16_t first_ = 0;
};

void BM_DenseLevelBuild(benchmark::State& state) {
  const DenseAssets assets;
  MeasureRebuilds(state, assets.path(), {assets.first()});
  state.counters["placements"] = kCrowdPlacements;
}
BENCHMARK(BM_DenseLevelBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Moving on from one dense level to another of the same size: the level file
// is read, expanded and made into a template each time (the kits stay read).
void BM_DenseLevelMoveOn(benchmark::State& state) {
  const DenseAssets assets;
  MeasureRebuilds(state, assets.path(), {assets.first(), assets.second()});
  state.counters["placements"] = kCrowdPlacements;
}
BENCHMARK(BM_DenseLevelMoveOn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ts
