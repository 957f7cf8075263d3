// PictureInkPass: the last step of a picture (PictureRenderer): the scene as
// drawn into the supersampled canvas, inked and averaged down into the
// picture's texture in one full-screen draw.
//
// The ink is the contour the game's outlines draw (the silhouette shifted
// around a circle of 16 directions, in the ink's colour, and 2 pixels
// further the dark rim), worked out here from the canvas's coverage rather
// than drawn by the scene's outline pass: that pass draws every part of the
// target 33 times over, which on a software rasteriser costs tens of
// milliseconds a picture, where this reads 33 filtered texels per picture
// pixel. Covered is what the scene drew: the canvas is cleared see-through
// (alpha 0) over the background colour, and the target is opaque.
//
// Each picture pixel is the mean of the `factor` x `factor` canvas pixels
// under it, with the ink's and the rim's share of them, rows top down as the
// UI's pictures are (the canvas's run bottom up).
#pragma once

#include "platform/backend.h"
#include "platform/gl/gl.h"

namespace ts {

class PictureInkPass {
 public:
  // The rim beyond the ink: as wide and as dark as the game's outlines draw
  // it (scene_renderer.cpp), so that a picture inked here looks like one
  // inked by an Outline.
  static constexpr float kRimPixels = 2.0f;
  static constexpr Vec4 kRimColor{0.05f, 0.05f, 0.08f, 0.9f};

  // Needs a current context.
  PictureInkPass();
  ~PictureInkPass();
  PictureInkPass(const PictureInkPass&) = delete;
  PictureInkPass& operator=(const PictureInkPass&) = delete;

  // Draws `canvas` (a linearly filtered texture of `side` * `factor` pixels
  // square, cleared see-through over `background`) inked with `ink` into
  // (0, 0, side, side) of the framebuffer bound. Leaves depth testing and
  // blending off, no program, vertex array or 2D texture bound.
  void Draw(GLuint canvas, int side, int factor, const PictureInk& ink, Vec3 background) const;

 private:
  GLuint program_ = 0;
  GLint canvasLocation_ = -1;
  GLint factorLocation_ = -1;
  GLint backgroundLocation_ = -1;
  GLint directionsLocation_ = -1;
  GLint inkRadiusLocation_ = -1;
  GLint inkColorLocation_ = -1;
  GLint rimRadiusLocation_ = -1;
  GLint rimColorLocation_ = -1;
  GLuint noVertices_ = 0;  // the draw's vertex array: the triangle is made from gl_VertexID
};

}  // namespace ts
