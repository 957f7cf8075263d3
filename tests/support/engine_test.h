// EngineTest: a fixture with a headless engine that tests step frame by frame.
//
//   Step(3)            three frames of kDelta
//   Step(1, 0.5f)      one frame of half a second
// Errors the engine reports are collected in `errors` instead of printed;
// a test that expects none checks ExpectNoErrors().
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace ts::testing {

class EngineTest : public ::testing::Test {
 public:
  // The repository's assets folder.
  static std::filesystem::path AssetsPath();

 protected:
  static constexpr float kDelta = 0.02f;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1, float delta = kDelta);
  void ExpectNoErrors() const { EXPECT_TRUE(errors.empty()) << errors.front(); }

  HeadlessBackend backend;
  std::vector<std::string> errors;
  std::unique_ptr<Engine> engine;
};

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ts::testing
