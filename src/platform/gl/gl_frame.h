// GlFrame: one frame drawn by the windowed backends (desktop and browser):
// each camera's view (SceneRenderer; the first one clears the screen, later
// ones only the depth), then the particle bursts and the canvases over it
// (UiRenderer). A frame that no camera drew still shows the background rather
// than the last frame's leftovers.
//
// Made with a current GL context; the GL objects go with it. Remake() drops
// and rebuilds them, for a context that was lost and has come back.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace ts {

class Camera;
class Engine;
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

 private:
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;  // made on the first overlay, when the assets are known
  bool clearedThisFrame_ = false;
};

}  // namespace ts
