// PictureRenderer: pictures of the scene drawn offscreen for the interface
// (a made level's target pictures), on the desktop and in the browser alike.
//
// A picture is drawn by the frame's own SceneRenderer into a framebuffer of
// this renderer's (colour, depth and stencil buffers of its own, twice the
// picture's side when supersampled), then averaged down on the GPU by one
// filtered copy into the picture's texture, rows top down as the UI's
// pictures are, whose mipmaps are made there too. Nothing is read back to
// the CPU. The drawing framebuffer is kept for the next picture of the same
// size, and a picture drawn again into the texture it had.
#pragma once

#include "platform/backend.h"
#include "platform/gl/gl.h"

namespace ts {

class Camera;
class Engine;
class SceneRenderer;

class PictureRenderer {
 public:
  // Needs a current context.
  PictureRenderer();
  ~PictureRenderer();
  PictureRenderer(const PictureRenderer&) = delete;
  PictureRenderer& operator=(const PictureRenderer&) = delete;

  // A texture of `side` pixels square holding what `camera` sees: `reuse`
  // when given (a texture of that size: a picture drawn again), else a new
  // one that the caller owns. `supersampling` is 1 or 2 (larger counts as
  // 2: a 2:1 filtered copy averages each 2 x 2 square exactly). 0 when the
  // GL cannot draw into a framebuffer of that size. Leaves the screen's
  // framebuffer bound.
  GLuint Photograph(SceneRenderer& scene, Engine& engine, Camera& camera, int side,
                    int supersampling, GLuint reuse = 0);

 private:
  bool EnsureCanvas(int size);
  void DropCanvas();

  // Where the scene is drawn: a colour buffer and a depth and stencil
  // buffer (the outlines use the stencil).
  GLuint canvasFramebuffer_ = 0;
  GLuint canvasColor_ = 0;
  GLuint canvasDepth_ = 0;
  int canvasSize_ = 0;
  // Writes into a picture.
  GLuint drawFramebuffer_ = 0;
};

}  // namespace ts
