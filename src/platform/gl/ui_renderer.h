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
#include <string_view>

#include "platform/backend.h"
#include "platform/ui/covered_rows.h"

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

  // Works out what this frame's overlay draws (before the scene, so that
  // the scene renderer can leave out what the overlay covers): the rows it
  // leaves shown (RowsLeftShown). The next Draw draws what was worked out.
  PixelRows Prepare(Engine& engine, ScreenSize pixels);
  // Draws the overlay: what Prepare worked out, or worked out now when it
  // was not called for this frame.
  void Draw(Engine& engine, ScreenSize pixels);

  // Shows `texture` (width x height, rows top down, with mipmaps) wherever an
  // image's sprite is `sprite`, in place of any picture of that name; the
  // renderer owns the texture from now on and keeps it while it lives.
  void AdoptPicture(std::string_view sprite, unsigned int texture, int width, int height);
  // The texture shown for `sprite` and its size, if the game drew it
  // (texture 0 otherwise).
  struct DrawnTexture {
    unsigned int texture = 0;
    int width = 0;
    int height = 0;
  };
  DrawnTexture DrawnPicture(std::string_view sprite) const;

 private:
  struct Gpu;
  std::filesystem::path assetsRoot_;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace ts
