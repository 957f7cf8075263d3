/*
 * Gives a test an engine on a headless backend that advances only when stepped and collects its
 * errors in a vector, and scratch folders that are deleted with their owner.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <random>

namespace ts::testing {

EngineTest::EngineTest() {
  EngineConfig config;
  config.assetsPath = AssetsPath();
  config.persistentDataPath = std::filesystem::temp_directory_path() / "timeseek-test-unused";
  engine = std::make_unique<Engine>(backend, std::move(config));
  engine->log().SetSink([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::kError) errors.emplace_back(message);
  });
}

// Ends the engine while the backend it runs on and the vector its log sink writes to still exist.
EngineTest::~EngineTest() { engine.reset(); }

void EngineTest::Step(int frames, float delta) {
  for (int i = 0; i < frames; ++i) engine->Frame(delta);
}

std::filesystem::path EngineTest::AssetsPath() {
  // An empty TIMESEEK_ASSETS counts as unset.
  if (const char* assets = std::getenv("TIMESEEK_ASSETS"); assets != nullptr && assets[0] != '\0') {
    return assets;
  }
  return std::filesystem::current_path() / "assets";
}

ScratchDir::ScratchDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("timeseek-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace ts::testing
