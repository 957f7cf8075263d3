// Share codes: how long a code is and how fast it opens.
//
// BM_SketchCodeLength: a level of 300 objects and 40 timeline keys, written
// as a level editor would: 260 kit placements numbered per kit (Tree1,
// Tree2...) over 20 x 20 m on a 5 cm grid, turned in steps of 15 degrees,
// 36 plain meshes, three targets with clues, a timeline of four walks and
// the sky (40 keys) and an active span. Encoded once per iteration; the
// counter `chars` is the code's length (goal: under 4,000), `json_bytes` the
// minified level's.
//
// BM_ShippedCodeLength/<i>: the same for the catalogue's levels as shipped;
// the label names the level.
//
// BM_DecodeShareCode: that sketched level's code read back with every check.
//
// BM_MadeLevelCodeLength/<n>/<keys>: the code SHARE copies for a level made
// in the editor of n kits on a 5 cm grid with `keys` timeline keys, two on
// each keyed kit, four targets (made_level_sharing.h): `chars` the code's
// length (goal at 300 kits and 40 keys: under 4,000), `file_chars` the
// length the level file written from it would code in, `doc_chars` the
// document coded as a level file is (version 1's dictionary), `doc_bytes`
// the document's JSON, `file_and_doc_chars` the code as it was made before
// (the level file with the document on its root).
//
// BM_OpenShareCode: a code opened into play in a headless game: decoded,
// checked against the assets' kits, expanded and made into a template,
// handed to the loader as a restart, the frames until the level is handed
// over to play and one more (the counter `frames`: the loader takes a frame
// to clear the stage and one to hand the new level over). Goal: under 20 ms.
// BM_OpenShareCodeDesktop: the same in the game's window, every frame drawn
// and the three target pictures drawn by the game itself (the counter
// `pictures`; run it under xvfb-run); BM_OpenedLevelFrameDesktop: a frame
// of that level afterwards while the time slider sweeps (the counter
// `shadow_instances`: what the shadow passes drew per frame);
// BM_DesktopFrame: one frame of the first level in that window, for
// reference.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "app/scratch_folder.h"
#include "editor/kit_shape.h"
#include "editor/level_writer.h"
#include "editor/made_level_sharing.h"
#include "level/game_manager.h"
#include "level/level_data.h"
#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "share/share_code.h"
#include "share/shared_level.h"
#ifdef TIMESEEK_BENCH_DESKTOP
#include "platform/desktop/desktop_backend.h"
#include "platform/gl/scene_draw_counts.h"
#include "platform/ui/slider.h"
#endif

namespace {

using nlohmann::json;

// A grid of 1/perMetre, divided rather than multiplied so that the double is
// the one its shortest decimal reads as (0.15, not 0.15000000000000002).
double OnGrid(double value, double perMetre) {
  return std::round(value * perMetre) / perMetre;
}

// 300 objects: 260 kit placements, 36 plain meshes and the Targets group
// with three targets; a timeline with 40 keys in all.
json SketchedLevel() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> across(-10.0, 10.0);
  std::uniform_int_distribution<int> turn(0, 23);
  const char* kits[] = {"Person", "Tree", "House", "Crate",  "Bench",  "LampPost",
                        "Car",    "Bush", "Dog",   "Barrel", "Flower", "Rock"};
  json children = json::array();
  for (int i = 0; i < 260; ++i) {
    const std::string kit = kits[i % std::size(kits)];
    json placement{{"kit", kit},
                   {"name", kit + std::to_string(i / std::size(kits) + 1)},  // Tree1, Tree2...
                   {"position", {OnGrid(across(random), 20), 0, OnGrid(across(random), 20)}},
                   {"rotation", {0, turn(random) * 15, 0}}};
    if (kit == "Person" && i % 3 == 0) placement["pose"] = "sit";
    children.push_back(placement);
  }
  for (int i = 0; i < 36; ++i) {
    children.push_back({{"name", "Stone" + std::to_string(i)},
                        {"position", {OnGrid(across(random), 20), 0.1, OnGrid(across(random), 20)}},
                        {"scale", {0.4, 0.2, 0.3}},
                        {"components", json::array({{{"type", "MeshRenderer"},
                                                     {"mesh", "sphere"},
                                                     {"color", {0.5, 0.5, 0.55, 1}}}})}});
  }
  json targets = json::array();
  const char* targetKits[] = {"Cat", "Duck", "Bicycle"};
  for (int k = 0; k < 3; ++k) {
    targets.push_back({{"kit", targetKits[k]},
                       {"name", std::string(targetKits[k]) + "Target"},
                       {"tag", "Marker"},
                       {"position", {-6 + 6 * k, 0, 3}},
                       {"rotation", {0, 180, 0}},
                       {"components", json::array({{{"type", "BoxCollider"}, {"size", {1, 1, 1}}},
                                                   {{"type", "Outline"}, {"enabled", false}},
                                                   {{"type", "MarkerManager"}}})}});
  }
  children.push_back({{"name", "Targets"}, {"children", targets}});

  json tracks = json::array();
  for (int walker = 0; walker < 4; ++walker) {  // 4 walks of 8 keys
    json keys = json::array();
    for (int k = 0; k < 8; ++k) {
      keys.push_back({k * 2.5, OnGrid(across(random), 20), 0, OnGrid(across(random), 20)});
    }
    tracks.push_back({{"target", "Person" + std::to_string(walker + 1)},
                      {"property", "position"},
                      {"keys", keys}});
  }
  tracks.push_back({{"target", "."},
                    {"property", "sky"},  // and 8 more: 40 keys
                    {"keys",
                     {{0, 0.9, 0.7, 0.6},
                      {5, 0.8, 0.8, 0.9},
                      {10, 0.6, 0.8, 1},
                      {12, 0.6, 0.8, 1},
                      {14, 0.7, 0.7, 0.8},
                      {16, 0.8, 0.6, 0.5},
                      {18, 0.5, 0.4, 0.5},
                      {20, 0.3, 0.3, 0.4}}}});
  tracks.push_back(
      {{"target", "Targets/DuckTarget"}, {"property", "active"}, {"spans", {{4, 16}}}});

  json manager{{"type", "LevelManager"},
               {"samples",
                {"Images/Levels/Sketch/Target0", "Images/Levels/Sketch/Target1",
                 "Images/Levels/Sketch/Target2"}},
               {"findObjs", {"Targets/CatTarget", "Targets/DuckTarget", "Targets/BicycleTarget"}},
               {"camView", 14},
               {"camPos", {0, 20, -20}},
               {"camRot", {45, 0, 0}},
               {"findTimes", {{{0, 20}}, {{4, 16}}, {{0, 20}}}},
               {"clues",
                {{{"en", "the cat by the door"}, {"zh", "门边的猫"}},
                 {{"en", "the duck out for a walk"}, {"zh", "出来散步的鸭子"}},
                 {{"en", "the bicycle left alone"}, {"zh", "没人骑的自行车"}}}}};
  return {{"name", "Sketch"},
          {"components",
           json::array({manager,
                        {{"type", "TimelinePlayer"}, {"duration", 20.0}, {"tracks", tracks}},
                        {{"type", "TimelineController"}, {"timeline", "."}},
                        {{"type", "Lighting"}}})},
          {"children", children}};
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_SketchCodeLength(benchmark::State& state) {
  const std::string text = SketchedLevel().dump();
  std::string code;
  for (auto _ : state) {
    code = ts::EncodeShareCode(text);
    benchmark::DoNotOptimize(code.data());
  }
  state.counters["chars"] = static_cast<double>(code.size());
  state.counters["json_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SketchCodeLength)->Unit(benchmark::kMicrosecond);

void BM_ShippedCodeLength(benchmark::State& state) {
  const std::filesystem::path assets = TIMESEEK_BENCH_ASSETS;
  const json catalogue = json::parse(FileText(assets / "LevelData/LevelDataA.json"));
  const std::string name = catalogue["levelList"].at(state.range(0))["name"];
  const std::string text = FileText(assets / "Level" / (name + ".json"));
  std::string code;
  for (auto _ : state) {
    code = ts::EncodeShareCode(text);
    benchmark::DoNotOptimize(code.data());
  }
  state.SetLabel(name);
  state.counters["chars"] = static_cast<double>(code.size());
}
BENCHMARK(BM_ShippedCodeLength)->DenseRange(0, 29)->Iterations(1)->Unit(benchmark::kMillisecond);

ts::SessionOptions BenchSession(const std::filesystem::path& data);

// `kits` placed kits of twelve kinds on a 5 cm grid, turned in steps of 15
// degrees, at twice their size; `keys` keys in all, two on each of `keys` / 2
// kits spread through the list (the second moves it 2 m); four targets.
ts::MadeLevel MadeLevelOf(int kits, int keys) {
  static const char* const kKits[] = {"Cow",  "Horse", "Pig",   "Sheep", "Duck",   "House",
                                      "Bush", "Rock",  "Bench", "Crate", "Barrel", "Person"};
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(-10.0, 10.0);
  std::uniform_int_distribution<int> turn(0, 23);
  const int keyed = keys / 2;
  const int every = keyed > 0 ? std::max(1, (kits + keyed - 1) / keyed) : 0;
  ts::MadeLevel level;
  level.name = "A made level";
  for (int i = 0; i < kits; ++i) {
    ts::PlacedKit object;
    object.kit = kKits[i % std::size(kKits)];
    object.id = level.FreshId(object.kit);
    object.pose.position = ts::Vec3(OnGrid(place(random), 20.0), 0.0, OnGrid(place(random), 20.0));
    object.pose.turn = static_cast<float>(turn(random) * 15);
    object.pose.scale = 2.0f;
    if (every > 0 && i % every == 0 && i / every < keyed) {
      ts::KitPose later = object.pose;
      later.position.x = static_cast<float>(OnGrid(later.position.x + 2.0, 20.0));
      object.keys = {ts::TimelineMark{0.0, object.pose}, ts::TimelineMark{12.0, later}};
    }
    level.objects.push_back(std::move(object));
  }
  for (int i = 0; i < 4 && i < kits; ++i)
    level.targets.push_back({level.objects[i].id, std::nullopt});
  return level;
}

void BM_MadeLevelCodeLength(benchmark::State& state) {
  const ts::ScratchFolder data("timeseek-share-bench");
  ts::GameSession session(BenchSession(data.path()));
  ts::KitShapeCache cache(session.engine().resources());
  const ts::KitShapes shapes = [&](std::string_view kit) -> const ts::KitShape& {
    return cache.Of(kit);
  };
  const ts::MadeLevel level =
      MadeLevelOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::string code;
  for (auto _ : state) {
    code = ts::MadeLevelShareCode(level);
    benchmark::DoNotOptimize(code.data());
  }
  const nlohmann::json file = ts::WriteGameLevel(level, shapes);
  nlohmann::json fileWithDocument = ts::SharedGameLevel(level, shapes);
  fileWithDocument["components"].push_back(
      {{"type", "MadeLevelSource"}, {"document", level.ToJson()}});
  state.counters["chars"] = static_cast<double>(code.size());
  state.counters["file_chars"] = static_cast<double>(ts::EncodeShareCode(file.dump()).size());
  state.counters["doc_chars"] =
      static_cast<double>(ts::EncodeShareCode(ts::SharedText(level)).size());
  state.counters["doc_bytes"] = static_cast<double>(ts::SharedText(level).size());
  state.counters["file_and_doc_chars"] =
      static_cast<double>(ts::EncodeShareCode(fileWithDocument.dump()).size());
}

void BM_DecodeShareCode(benchmark::State& state) {
  const std::string code = ts::EncodeShareCode(SketchedLevel().dump());
  for (auto _ : state) {
    ts::ShareCodeResult decoded = ts::DecodeShareCode(code);
    benchmark::DoNotOptimize(decoded.level);
  }
}
BENCHMARK(BM_DecodeShareCode)->Unit(benchmark::kMicrosecond);

// Opens the sketched level's code into play in `session` (started, past its
// first build) once per iteration: decoded, expanded, built, handed over,
// and one frame more, the first the player sees of it. Going back to the
// catalogue's level is outside the time.
void OpenShareCodeIn(ts::GameSession& session, benchmark::State& state) {
  const std::string code = ts::EncodeShareCode(SketchedLevel().dump());
  for (auto _ : state) {
    ts::SharedLevel shared = ts::ReadSharedLevel(session.engine(), code);
    if (!shared.level) {
      state.SkipWithError(shared.reason.c_str());
      return;
    }
    ts::GameManager& game = session.game();
    ts::PlaySharedLevel(game, std::move(shared.level));
    int frames = 0;
    while (!(game.currentLevel && game.currentLevel->gameObject().name() == "Sketch")) {
      session.Step();
      if (++frames > 10) {
        state.SkipWithError("the shared level was not handed over");
        return;
      }
    }
    session.Step();  // its first frame on the screen, the target picture in it
    state.counters["frames"] = frames + 1;
    int drawn = 0;  // the target pictures the game drew itself (none headless)
    for (const ts::ImageRef& sample : game.currentLevel->samples) {
      if (sample.path.rfind("Photographed/", 0) == 0) ++drawn;
    }
    state.counters["pictures"] = drawn;
    state.PauseTiming();
    game.LevelSkip();
    session.Step(3);
    state.ResumeTiming();
  }
}

ts::SessionOptions BenchSession(const std::filesystem::path& data) {
  ts::SessionOptions options;
  options.assetsPath = TIMESEEK_BENCH_ASSETS;
  options.dataPath = data;
  options.offline = true;
  return options;
}

void BM_OpenShareCode(benchmark::State& state) {
  const ts::ScratchFolder data("timeseek-share-bench");
  ts::GameSession session(BenchSession(data.path()));
  session.WriteReturningProfile();
  session.Start();
  session.Step(3);
  OpenShareCodeIn(session, state);
}
BENCHMARK(BM_OpenShareCode)->Unit(benchmark::kMillisecond);
// {kits, keys}: a third of the kits keyed twice, and the goal's level of 300
// kits and 40 keys.
BENCHMARK(BM_MadeLevelCodeLength)
    ->Args({20, 14})
    ->Args({100, 68})
    ->Args({300, 200})
    ->Args({300, 40})
    ->Unit(benchmark::kMillisecond);

#ifdef TIMESEEK_BENCH_DESKTOP
// A returning player's game in a hidden window without vsync, past its
// first frames; nothing (and the benchmark skipped, saying why) where no
// window opens.
std::unique_ptr<ts::GameSession> StartedInWindow(const std::filesystem::path& data,
                                                 benchmark::State& state) {
  ts::DesktopWindowOptions window;
  window.visible = false;
  window.vsync = false;
  std::unique_ptr<ts::DesktopBackend> backend;
  try {
    backend = std::make_unique<ts::DesktopBackend>(window);
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return nullptr;
  }
  auto session = std::make_unique<ts::GameSession>(BenchSession(data), std::move(backend));
  session->WriteReturningProfile();
  session->Start();
  session->Step(3);
  return session;
}

// The same in the game's window (hidden, vsync off; run under xvfb-run
// where there is no display): the frames are drawn, the target picture read
// and shown.
void BM_OpenShareCodeDesktop(benchmark::State& state) {
  const ts::ScratchFolder data("timeseek-share-bench");
  std::unique_ptr<ts::GameSession> started = StartedInWindow(data.path(), state);
  if (started == nullptr) return;
  ts::GameSession& session = *started;
  OpenShareCodeIn(session, state);
}
BENCHMARK(BM_OpenShareCodeDesktop)->Unit(benchmark::kMillisecond);

// The frames of the opened level afterwards, in play: the time slider swept
// to the end and back over 120 frames, so that its walkers move. The
// counter `shadow_instances` is what the shadow passes drew per frame: the
// pictures were drawn by the same renderer once, and made every caster of
// the level count as moving from then on.
void BM_OpenedLevelFrameDesktop(benchmark::State& state) {
  const ts::ScratchFolder data("timeseek-share-bench");
  std::unique_ptr<ts::GameSession> started = StartedInWindow(data.path(), state);
  if (started == nullptr) return;
  ts::GameSession& session = *started;
  ts::SharedLevel shared =
      ts::ReadSharedLevel(session.engine(), ts::EncodeShareCode(SketchedLevel().dump()));
  if (!shared.level) {
    state.SkipWithError(shared.reason.c_str());
    return;
  }
  ts::PlaySharedLevel(session.game(), std::move(shared.level));
  session.Step(30);
  ts::Slider& slider = session.timeSlider();
  ts::SceneDrawCounts& counts = session.engine().Context<ts::SceneDrawCounts>();
  constexpr int kSweep = 120;
  int frame = 0;
  std::uint64_t shadowInstances = 0;
  for (auto _ : state) {
    const float phase = static_cast<float>(frame++ % kSweep) / kSweep;
    slider.SetValue(phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f);
    counts = {};
    session.Step();
    shadowInstances += counts.shadow.instances;
  }
  state.counters["shadow_instances"] = static_cast<double>(shadowInstances) / std::max(frame, 1);
}
BENCHMARK(BM_OpenedLevelFrameDesktop)->Iterations(240)->Unit(benchmark::kMillisecond);

// For reference: one frame of the catalogue's first level in that window,
// what each of the frames an opening takes costs by itself.
void BM_DesktopFrame(benchmark::State& state) {
  const ts::ScratchFolder data("timeseek-share-bench");
  std::unique_ptr<ts::GameSession> started = StartedInWindow(data.path(), state);
  if (started == nullptr) return;
  ts::GameSession& session = *started;
  for (auto _ : state) session.Step();
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
