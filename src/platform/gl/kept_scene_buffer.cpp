/*
 * Makes two colour textures and a depth texture of one size, with a framebuffer that draws into
 * all three. Ensure returns early while the size is unchanged and otherwise releases everything
 * and starts again, so texture names fetched before a resize must be fetched anew. Destruction
 * calls GL too and needs the context current.
 */
#include "platform/gl/kept_scene_buffer.h"

namespace ts {
namespace {

// The null data only reserves storage: the texels are undefined until they are cleared or drawn.
GLuint MakeTexture(GLint format, GLenum layout, GLenum type, ScreenSize pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, format, pixels.width, pixels.height, 0, layout, type, nullptr);
  // Read texel by texel (texelFetch): no filtering, no mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

}  // namespace

KeptSceneBuffer::~KeptSceneBuffer() {
  Release();
}

// GL ignores the name 0, so this also works before the first Ensure. Zeroing the names keeps a
// second call from deleting names that GL has since given to others.
void KeptSceneBuffer::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &albedo_);
  glDeleteTextures(1, &glow_);
  glDeleteTextures(1, &depth_);
  framebuffer_ = albedo_ = glow_ = depth_ = 0;
  pixels_ = {0, 0};
}

void KeptSceneBuffer::Ensure(ScreenSize pixels) {
  if (framebuffer_ != 0 && pixels.width == pixels_.width && pixels.height == pixels_.height) return;
  Release();
  pixels_ = pixels;
  albedo_ = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glow_ = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The type ES 3.0 takes for a 24-bit depth texture.
  depth_ = MakeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, pixels);
  // The caller may be drawing into a framebuffer other than 0, so its binding is noted here and
  // restored at the end.
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, albedo_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, glow_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // A new framebuffer writes to attachment 0 alone; this list, stored with the framebuffer, turns
  // on the second output.
  const GLenum both[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  glDrawBuffers(2, both);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

}  // namespace ts
