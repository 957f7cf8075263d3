// KeptSceneBuffer: the textures the kept scene (kept_scene.h) is drawn into,
// a pixel for each pixel of the target, and the framebuffer that draws them.
//
//   albedo   RGBA8: the object's colour, and in alpha the first half of its
//            facing (the surface normal in world space, folded onto an
//            octahedron: two numbers of 0..1)
//   glow     RGBA8: the object's glow (clamped to 1, as the lit colour is
//            anyway), and in alpha the facing's second half
//   depth    24 bits, cleared to 1 where no kept object is
//
// Eight bits a half keep the facing within about half a degree, which the
// diffuse light does not show; the two pictures and the depth come to 12
// bytes a pixel.
#pragma once

#include "platform/backend.h"
#include "platform/gl/gl.h"

namespace ts {

class KeptSceneBuffer {
 public:
  KeptSceneBuffer() = default;
  ~KeptSceneBuffer();
  KeptSceneBuffer(const KeptSceneBuffer&) = delete;
  KeptSceneBuffer& operator=(const KeptSceneBuffer&) = delete;

  // Makes the textures for `pixels` when they are of another size (or none
  // yet). Needs a current context.
  void Ensure(ScreenSize pixels);

  GLuint framebuffer() const { return framebuffer_; }
  GLuint albedo() const { return albedo_; }
  GLuint glow() const { return glow_; }
  GLuint depth() const { return depth_; }

 private:
  void Release();

  ScreenSize pixels_{0, 0};
  GLuint framebuffer_ = 0;
  GLuint albedo_ = 0;
  GLuint glow_ = 0;
  GLuint depth_ = 0;
};

}  // namespace ts
