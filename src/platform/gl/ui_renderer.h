// UiRenderer: draws the screen-space overlay over the finished 3D frame: the
// particle bursts, then every active Canvas, lowest sortingOrder first.
//
// What to draw comes from UiDrawList (no graphics API there); this class only
// turns its quads into batches of one shader: flat colour, sprite pictures,
// distance-field glyphs and sparkles. Sprite textures are uploaded on first
// use and font atlas pages whenever they change.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/backend.h"

namespace ts {

class Engine;

class UiRenderer {
 public:
  // `assetsRoot` is where sprite images and the font catalogue are found.
  // Needs a current OpenGL 3.3 context; throws std::runtime_error when no
  // font can be loaded.
  explicit UiRenderer(std::filesystem::path assetsRoot);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Draw(Engine& engine, ScreenSize pixels);

 private:
  struct Gpu;
  std::filesystem::path assetsRoot_;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace ts
