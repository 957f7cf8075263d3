#include "platform/gl/picture_renderer.h"

#include <algorithm>

#include "platform/gl/scene_renderer.h"

namespace ts {
namespace {

// Larger pictures than this are refused rather than drawn.
constexpr int kLargestCanvas = 4096;

GLuint MakePictureTexture(int side) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

PictureRenderer::PictureRenderer() {
  glGenFramebuffers(1, &drawFramebuffer_);
}

PictureRenderer::~PictureRenderer() {
  DropCanvas();
  glDeleteFramebuffers(1, &drawFramebuffer_);
}

void PictureRenderer::DropCanvas() {
  glDeleteFramebuffers(1, &canvasFramebuffer_);
  glDeleteRenderbuffers(1, &canvasDepth_);
  glDeleteRenderbuffers(1, &canvasColor_);
  canvasFramebuffer_ = canvasDepth_ = canvasColor_ = 0;
  canvasSize_ = 0;
}

bool PictureRenderer::EnsureCanvas(int size) {
  if (size == canvasSize_ && canvasFramebuffer_ != 0) return true;
  DropCanvas();
  glGenRenderbuffers(1, &canvasColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, canvasColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size, size);
  glGenRenderbuffers(1, &canvasDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, canvasDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size, size);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &canvasFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, canvasFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, canvasColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            canvasDepth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    DropCanvas();
    return false;
  }
  canvasSize_ = size;
  return true;
}

GLuint PictureRenderer::Photograph(SceneRenderer& scene, Engine& engine, Camera& camera, int side,
                                   int supersampling, GLuint reuse) {
  const int factor = supersampling >= 2 ? 2 : 1;
  if (side <= 0 || side > kLargestCanvas / factor) return 0;
  const int size = side * factor;
  if (!EnsureCanvas(size)) return 0;

  glBindFramebuffer(GL_FRAMEBUFFER, canvasFramebuffer_);
  scene.Render(engine, camera, ScreenSize{size, size}, true);

  const GLuint picture = reuse != 0 ? reuse : MakePictureTexture(side);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvasFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
  // Halved with filtering, each picture pixel is the mean of the 2 x 2 drawn
  // under it; and the drawn rows run bottom up, the UI's pictures top down.
  glBlitFramebuffer(0, 0, size, size, 0, side, side, 0, GL_COLOR_BUFFER_BIT,
                    factor > 1 ? GL_LINEAR : GL_NEAREST);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, picture);
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  return picture;
}

}  // namespace ts
