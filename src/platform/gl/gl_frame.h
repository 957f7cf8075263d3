// GlFrame: one frame drawn by the windowed backends (desktop and browser):
// each camera's view (SceneRenderer; the first one clears the screen, later
// ones only the depth), then the particle bursts and the canvases over it
// (UiRenderer). A frame that no camera drew still shows the background rather
// than the last frame's leftovers.
//
// Pictures of the scene for the interface (Photograph) are drawn between
// frames by a PictureRenderer, with a SceneRenderer of its own so that the
// frames' kept shadows stay as they were, and handed to the UiRenderer to
// show.
//
// Made with a current GL context; the GL objects go with it. Remake() drops
// and rebuilds them, for a context that was lost and has come back (the
// pictures drawn before go with them).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/ui/covered_rows.h"

namespace ts {

class Camera;
class Engine;
class PictureRenderer;
class SceneRenderer;
class UiRenderer;

class GlFrame {
 public:
  GlFrame();
  ~GlFrame();
  GlFrame(const GlFrame&) = delete;
  GlFrame& operator=(const GlFrame&) = delete;

  void DrawCamera(Engine& engine, Camera& camera, ScreenSize pixels);
  // The overlay, over whatever the cameras drew; the next call of DrawCamera
  // starts a new frame.
  void DrawOverlay(Engine& engine, ScreenSize pixels);
  void Remake();
  // Backend::PhotographTarget: the sprite the picture shows as, or nothing
  // when this GL cannot draw it.
  std::optional<std::string> Photograph(Engine& engine, Camera& camera,
                                        const PictureRequest& request);
  // The texture of a picture Photograph drew (0 for none) and its side, for
  // tests that look at its pixels.
  unsigned int DrawnPicture(const std::string& sprite, int* side = nullptr) const;

 private:
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;  // made on the first overlay, when the assets are known
  std::unique_ptr<PictureRenderer> pictures_;  // made with the first picture
  void EnsureUi(Engine& engine);
  bool clearedThisFrame_ = false;
  PixelRows shownRows_;  // of this frame's scene: what the overlay leaves uncovered
};

}  // namespace ts
