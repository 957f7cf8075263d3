// Fuzz target for the scene and level reader.
//
// Every input is read as the text of a level or scene file, the way the game
// reads one, on a headless engine that knows every component a file of the
// game may name:
//   1. ParseDataJson (the nesting limit) and ReadTemplate;
//   2. when it reads: a scene file ({"roots": [...]}) is loaded as the game
//      loads its scene, a one-object file is instantiated under a stage at the
//      origin as a level is built, and a level's LevelManager is judged as at
//      its hand-over (WhyUnwinnable);
//   3. two frames (Start and Update hooks), the template released, the copy
//      destroyed and a last frame to sweep it.
//
// The reader may refuse any input, but only with AssetError. Any other
// exception, a crash or a sanitizer report is a finding: the target prints
// what it saw and aborts, and libFuzzer keeps the input. What a component's
// hook throws is reported by the engine and the frame goes on, as in the
// game; those reports are content faults, not findings, and are not printed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "fuzz_findings.h"
#include "level/level_fault.h"
#include "level/level_manager.h"
#include "platform/data_json.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/resources.h"
#include "platform/scene_template.h"

namespace {

const std::string kSource = "fuzz.json";
constexpr float kFrameSeconds = 1.0f / 60.0f;

constexpr ts::fuzz::Findings<ts::AssetError> kSceneReader{"scene reader"};

// The game's components may write saves on Awake (PlayerSetting): they go
// to a folder of this run's own, never to a player's.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "timeseek-scene-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      kSceneReader.Report("set-up", "cannot make a data folder");
    }
    return std::filesystem::path(pattern);
  }();
  return folder;
}

void RemoveDataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(DataFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)DataFolder();
  std::atexit(RemoveDataFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ts::HeadlessBackend backend;
  ts::Engine engine(backend, ts::EngineConfig{TIMESEEK_FUZZ_ASSETS, DataFolder()});
  engine.log().SetSink([](ts::LogLevel, std::string_view) {});
  ts::RegisterGameComponents(engine.registry());

  nlohmann::json document;
  std::unique_ptr<ts::Template> file;
  if (kSceneReader.Refuses("ParseDataJson", [&] { document = ts::ParseDataJson(text, kSource); })) {
    return 0;
  }
  if (kSceneReader.Refuses("ReadTemplate",
                           [&] { file = ts::ReadTemplate(engine, document, kSource); })) {
    return 0;
  }

  const bool scene = document.is_object() && document.contains("roots");
  ts::GameObject* copy = nullptr;
  kSceneReader.Succeeds("instantiate", [&] {
    if (scene) {
      engine.LoadScene(*file);
      return;
    }
    ts::GameObject& stage = engine.CreateGameObject("Stage");
    copy = &engine.Instantiate(*file, ts::Vec3(0.0f), ts::kIdentityRotation, &stage.transform());
    if (const auto* level = copy->GetComponent<ts::LevelManager>()) (void)ts::WhyUnwinnable(*level);
  });
  kSceneReader.Succeeds("frames", [&] {
    engine.Frame(kFrameSeconds);
    engine.Frame(kFrameSeconds);
    file.reset();
    if (copy != nullptr && copy->alive()) engine.Destroy(*copy);
    engine.Frame(kFrameSeconds);
  });
  return 0;
}
