// UiRenderer: draws the screen-space overlay over the finished 3D frame: the
// particle bursts, then every active Canvas, lowest sortingOrder first.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/backend.h"

namespace ts {

class Engine;

class UiRenderer {
 public:
  // `assetsRoot` is where sprite images are found. Needs a current OpenGL
  // 3.3 context; throws std::runtime_error when no font can be loaded.
  explicit UiRenderer(std::filesystem::path assetsRoot);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Draw(Engine& engine, ScreenSize pixels);

 private:
  std::filesystem::path assetsRoot_;
};

}  // namespace ts
