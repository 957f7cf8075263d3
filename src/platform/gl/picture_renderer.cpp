/*
 * Takes a picture in two steps: the scene is rendered into an offscreen canvas, then the ink pass
 * reads that canvas's colour texture and writes the finished picture. Photograph runs both;
 * EnsureCanvas and DropCanvas manage the single canvas kept between calls. canvasSize_ is set only
 * once a canvas has proved complete, so a failed one is never taken for reusable. The GL context
 * must be current throughout, destruction included.
 */
#include "platform/gl/picture_renderer.h"

#include "platform/camera.h"
#include "platform/gl/picture_ink_pass.h"
#include "platform/gl/scene_renderer.h"

namespace ts {
namespace {

// Larger pictures than this are refused rather than drawn.
constexpr int kLargestCanvas = 4096;

// Allocates storage without contents and hands ownership to the caller. Clamping matters because
// filtered reads at the border would otherwise wrap to the opposite edge, GL's default.
GLuint MakeTexture(int side, GLint minification) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

// The camera's background made see-through while it is drawn, so that the
// ink pass can tell what the scene drew from what it did not.
class SeeThroughBackground {
 public:
  explicit SeeThroughBackground(Camera& camera)
      : camera_(camera), alpha_(camera.backgroundColor.a) {
    camera_.backgroundColor.a = 0.0f;
  }
  ~SeeThroughBackground() { camera_.backgroundColor.a = alpha_; }
  SeeThroughBackground(const SeeThroughBackground&) = delete;
  SeeThroughBackground& operator=(const SeeThroughBackground&) = delete;

 private:
  Camera& camera_;
  float alpha_;
};

}  // namespace

PictureRenderer::PictureRenderer()
    : scene_(std::make_unique<SceneRenderer>()), ink_(std::make_unique<PictureInkPass>()) {
  glGenFramebuffers(1, &drawFramebuffer_);
}

PictureRenderer::~PictureRenderer() {
  DropCanvas();
  glDeleteFramebuffers(1, &drawFramebuffer_);
}

// Works on a canvas that was never made or only partly made, since GL ignores the name 0 when
// deleting. Zeroing the names and the size makes the next EnsureCanvas build afresh.
void PictureRenderer::DropCanvas() {
  glDeleteFramebuffers(1, &canvasFramebuffer_);
  glDeleteRenderbuffers(1, &canvasDepth_);
  glDeleteTextures(1, &canvasColor_);
  canvasFramebuffer_ = canvasDepth_ = canvasColor_ = 0;
  canvasSize_ = 0;
}

// Only one size is kept, so alternating between two sizes rebuilds the canvas each time. A rebuild
// leaves framebuffer 0 bound while a reuse leaves the binding alone, so the caller must bind the
// canvas itself.
bool PictureRenderer::EnsureCanvas(int size) {
  if (size == canvasSize_ && canvasFramebuffer_ != 0) return true;
  DropCanvas();
  // Read filtered: a read between four canvas pixels is their mean.
  canvasColor_ = MakeTexture(size, GL_LINEAR);
  glGenRenderbuffers(1, &canvasDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, canvasDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size, size);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &canvasFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, canvasFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvasColor_, 0);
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

GLuint PictureRenderer::Photograph(Engine& engine, Camera& camera, const PictureRequest& request,
                                   GLuint reuse) {
  const int factor = request.supersampling >= 2 ? 2 : 1;
  const int side = request.side;
  // Dividing the limit avoids overflow in side * factor: at factor 2 the largest side is 2048, at
  // factor 1 it is 4096.
  if (side <= 0 || side > kLargestCanvas / factor) return 0;
  const int size = side * factor;
  if (!EnsureCanvas(size)) return 0;

  glBindFramebuffer(GL_FRAMEBUFFER, canvasFramebuffer_);
  {
    // The block ends the guard's life right after the render, giving the caller's camera its alpha
    // back.
    const SeeThroughBackground seeThrough(camera);
    scene_->Render(engine, camera, ScreenSize{size, size}, true);
  }

  const GLuint picture = reuse != 0 ? reuse : MakeTexture(side, GL_LINEAR_MIPMAP_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
  ink_->Draw(canvasColor_, side, factor, request.ink, Vec3(camera.backgroundColor));
  // Detached so that this framebuffer does not keep the picture's storage alive after its owner
  // deletes it.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Back to the state the scene's passes rest in (scene_renderer.h).
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, picture);
  // Needed for a reused texture too, whose smaller levels would still show the previous picture.
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  return picture;
}

}  // namespace ts
