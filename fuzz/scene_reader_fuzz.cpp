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
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "app/game_session.h"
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

[[noreturn]] void Finding(std::string_view stage, std::string_view what) {
  std::fprintf(stderr, "scene reader finding in %.*s: %.*s\n", static_cast<int>(stage.size()),
               stage.data(), static_cast<int>(what.size()), what.data());
  std::abort();
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name != nullptr ? name : type.name();
  std::free(name);
  return result;
}

// Runs a step that may refuse the input with AssetError (the caller learns
// whether it did), and turns every other exception into a finding.
template <class Step>
bool Refuses(std::string_view stage, Step step) {
  try {
    step();
    return false;
  } catch (const ts::AssetError&) {
    return true;
  } catch (const std::exception& error) {
    Finding(stage, TypeName(typeid(error)) + ": " + error.what());
  } catch (...) {
    Finding(stage, "an exception that is not a std::exception");
  }
}

// Runs a step that must not throw at all.
template <class Step>
void Succeeds(std::string_view stage, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    Finding(stage, TypeName(typeid(error)) + ": " + error.what());
  } catch (...) {
    Finding(stage, "an exception that is not a std::exception");
  }
}

// The game's components may write saves on Awake (PlayerSetting): they go
// to a folder of this run's own, never to a player's.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "timeseek-scene-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Finding("set-up", "cannot make a data folder");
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
  if (Refuses("ParseDataJson", [&] { document = ts::ParseDataJson(text, kSource); })) return 0;
  if (Refuses("ReadTemplate", [&] { file = ts::ReadTemplate(engine, document, kSource); })) {
    return 0;
  }

  const bool scene = document.is_object() && document.contains("roots");
  ts::GameObject* copy = nullptr;
  Succeeds("instantiate", [&] {
    if (scene) {
      engine.LoadScene(*file);
      return;
    }
    ts::GameObject& stage = engine.CreateGameObject("Stage");
    copy = &engine.Instantiate(*file, ts::Vec3(0.0f), ts::kIdentityRotation, &stage.transform());
    if (const auto* level = copy->GetComponent<ts::LevelManager>()) (void)ts::WhyUnwinnable(*level);
  });
  Succeeds("frames", [&] {
    engine.Frame(kFrameSeconds);
    engine.Frame(kFrameSeconds);
    file.reset();
    if (copy != nullptr && copy->alive()) engine.Destroy(*copy);
    engine.Frame(kFrameSeconds);
  });
  return 0;
}
