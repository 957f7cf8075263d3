// PictureRenderer: pictures of the scene drawn offscreen for the interface
// (a made level's target pictures), on the desktop and in the browser alike.
//
// A picture is drawn by the frame's own SceneRenderer into a framebuffer of
// this renderer's (a colour texture with a depth and stencil buffer of its
// own, `supersampling` times the picture's side), averaged down on the GPU
// through the texture's mipmaps and copied, rows top down as the UI's
// pictures are, into a texture of its own with mipmaps. Nothing is read
// back to the CPU. The drawing framebuffer is kept for the next picture of
// the same size.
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

  // A new texture of `side` pixels square holding what `camera` sees; the
  // caller owns it. `supersampling` is rounded down to a power of two (at
  // least 1). 0 when the GL cannot draw into a framebuffer of that size.
  // Leaves the screen's framebuffer bound.
  GLuint Photograph(SceneRenderer& scene, Engine& engine, Camera& camera, int side,
                    int supersampling);

 private:
  bool EnsureCanvas(int size);
  void DropCanvas();

  // Where the scene is drawn: a colour texture with its mipmaps and a depth
  // and stencil buffer (the outlines use the stencil).
  GLuint canvasFramebuffer_ = 0;
  GLuint canvasColor_ = 0;
  GLuint canvasDepth_ = 0;
  int canvasSize_ = 0;
  // Reads one mipmap level of the canvas, and writes into a picture.
  GLuint readFramebuffer_ = 0;
  GLuint drawFramebuffer_ = 0;
};

}  // namespace ts
