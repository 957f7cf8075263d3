// BenchEngine: a headless engine for one benchmark run.
//
// Only one Engine may exist at a time, so each benchmark function makes its
// own and lets it go before it returns. Saved data goes to a fresh folder
// under the system's temporary folder, removed with the object; errors the
// engine reports are counted, not printed, so they cannot skew the timings.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace ts::bench {

class BenchEngine {
 public:
  BenchEngine() {
    std::random_device random;
    dataPath_ = std::filesystem::temp_directory_path() /
                ("timeseek-bench-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(dataPath_);
    EngineConfig config;
    config.assetsPath = TIMESEEK_BENCH_ASSETS;
    config.persistentDataPath = dataPath_;
    engine_ = std::make_unique<Engine>(backend_, std::move(config));
    engine_->log().SetSink([this](LogLevel level, std::string_view) {
      if (level == LogLevel::kError) ++errors_;
    });
  }
  ~BenchEngine() {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataPath_, ignored);
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  Engine& engine() { return *engine_; }
  int errors() const { return errors_; }

 private:
  HeadlessBackend backend_;
  std::filesystem::path dataPath_;
  std::unique_ptr<Engine> engine_;
  int errors_ = 0;
};

}  // namespace ts::bench
