// PictureRenderer: pictures of the scene drawn offscreen for the interface
// (a made level's target pictures), on the desktop and in the browser alike.
//
// A picture is drawn by a SceneRenderer of this renderer's own, not the
// frame's: a scene renderer keeps the shadows of what stands still from one
// frame to the next, and a picture shows the target alone, so drawing it
// through the frame's would make every other caster of the level count as
// gone and come back, to be drawn anew in every frame's shadow map from then
// on. It draws into a canvas of this renderer's (a colour texture and a
// depth and stencil buffer, twice the picture's side when supersampled),
// cleared see-through in the camera's background colour, then inked and
// averaged down on the GPU by one full-screen draw into the picture's
// texture (PictureInkPass), rows top down as the UI's pictures are, whose
// mipmaps are made there too. Nothing is read back to the CPU. The canvas is
// kept for the next picture of the same size, and a picture drawn again
// into the texture it had.
#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/gl/gl.h"

namespace ts {

class Camera;
class Engine;
class PictureInkPass;
class SceneRenderer;

class PictureRenderer {
 public:
  // Needs a current context.
  PictureRenderer();
  ~PictureRenderer();
  PictureRenderer(const PictureRenderer&) = delete;
  PictureRenderer& operator=(const PictureRenderer&) = delete;

  // A texture of `request.side` pixels square holding what `camera` sees
  // of `engine`'s scene,
  // inked with `request.ink`: `reuse` when given (a texture of that size: a
  // picture drawn again), else a new one that the caller owns.
  // `request.supersampling` is 1 or 2 (larger counts as 2). 0 when the GL
  // cannot draw into a canvas of that size. Leaves the screen's framebuffer
  // bound.
  GLuint Photograph(Engine& engine, Camera& camera, const PictureRequest& request,
                    GLuint reuse = 0);

 private:
  bool EnsureCanvas(int size);
  void DropCanvas();

  // Where the scene is drawn: a colour texture the ink pass reads and a
  // depth and stencil buffer.
  GLuint canvasFramebuffer_ = 0;
  GLuint canvasColor_ = 0;
  GLuint canvasDepth_ = 0;
  int canvasSize_ = 0;
  // Writes into a picture.
  GLuint drawFramebuffer_ = 0;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<PictureInkPass> ink_;
};

}  // namespace ts
