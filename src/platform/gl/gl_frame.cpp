#include "platform/gl/gl_frame.h"

#include "platform/engine.h"
#include "platform/gl/gl.h"
#include "platform/gl/picture_renderer.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/ui_renderer.h"

namespace ts {

GlFrame::GlFrame() : scene_(std::make_unique<SceneRenderer>()) {}

GlFrame::~GlFrame() = default;

void GlFrame::DrawCamera(Engine& engine, Camera& camera, ScreenSize pixels) {
  // The overlay is worked out first, so that the scene is drawn only where
  // the overlay's opaque bands leave it to be seen.
  if (!clearedThisFrame_) {
    EnsureUi(engine);
    shownRows_ = ui_->Prepare(engine, pixels);
  }
  scene_->Render(engine, camera, pixels, !clearedThisFrame_, shownRows_);
  clearedThisFrame_ = true;
}

void GlFrame::DrawOverlay(Engine& engine, ScreenSize pixels) {
  glViewport(0, 0, pixels.width, pixels.height);
  if (!clearedThisFrame_) {
    const Vec4 clear = SceneRenderer::kClearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  EnsureUi(engine);
  ui_->Draw(engine, pixels);
  clearedThisFrame_ = false;
}

void GlFrame::EnsureUi(Engine& engine) {
  if (ui_ == nullptr) ui_ = std::make_unique<UiRenderer>(engine.resources().root());
}

std::optional<std::string> GlFrame::Photograph(Engine& engine, Camera& camera,
                                               const PictureRequest& request) {
  EnsureUi(engine);
  if (pictures_ == nullptr) pictures_ = std::make_unique<PictureRenderer>();
  // A picture drawn again (the level restarted) goes into the texture it
  // had, when that is of the size asked.
  const UiRenderer::DrawnTexture before = ui_->DrawnPicture(request.sprite);
  const GLuint reuse = before.width == request.side && before.height == request.side
                           ? static_cast<GLuint>(before.texture)
                           : 0;
  const GLuint texture = pictures_->Photograph(engine, camera, request, reuse);
  if (texture == 0) return std::nullopt;
  ui_->AdoptPicture(request.sprite, texture, request.side, request.side);
  return request.sprite;
}

unsigned int GlFrame::DrawnPicture(const std::string& sprite, int* side) const {
  const UiRenderer::DrawnTexture drawn =
      ui_ != nullptr ? ui_->DrawnPicture(sprite) : UiRenderer::DrawnTexture{};
  if (side != nullptr) *side = drawn.width;
  return drawn.texture;
}

void GlFrame::Remake() {
  pictures_.reset();
  ui_.reset();
  scene_ = std::make_unique<SceneRenderer>();
  clearedThisFrame_ = false;
}

}  // namespace ts
