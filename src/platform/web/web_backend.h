// WebBackend: the game in a browser page, drawn with WebGL 2 on one canvas.
//
// The canvas fills the page (the page's style does that); each frame's input
// phase sizes its drawing buffer to the canvas's size in CSS pixels times the
// device pixel ratio (at most kMaxPixelRatio), so turning the phone or
// zooming the page gives a sharp picture at the new size. screenSize() is that
// buffer, and every position the game reads is in its pixels, origin at the
// bottom left.
//
// Touches become the engine's touches with phases (TouchTracker), and the
// first finger is also the primary pointer, as on a phone. The mouse works as
// on the desktop: the left button is the primary pointer and the wheel zooms
// through a two-finger pinch (WheelPinch). Escape, R and M reach the game as
// keys. While a text field has the keyboard the page's hidden text box
// (page_typing.h) has the focus: what it receives is the typed text, and
// Backspace, Enter, Escape and the arrows are the field's editing keys, not
// the page's or the game's shortcuts. The page going hidden pauses the
// application and coming back resumes it; the window's focus and blur are
// focus notifications. Reachability is the browser's online state, and
// OpenURL opens a new tab.
//
// RenderCamera and Present draw as the desktop does (SceneRenderer, then
// UiRenderer); the browser shows the frame when the animation callback
// returns. A phone may take the WebGL context away (low on memory, long in
// the background): the game goes on undrawn until the browser gives it back,
// and the renderers are then made anew. The constructor throws std::runtime_error when the page has
// no such canvas or the browser no WebGL 2. One WebBackend at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application_notices.h"
#include "platform/backend.h"
#include "platform/gl/gl_frame.h"
#include "platform/input.h"
#include "platform/touch_tracker.h"
#include "platform/web/page_clipboard.h"
#include "platform/wheel_pinch.h"

namespace ts {

class WebBackend final : public Backend {
 public:
  // Phones report ratios of 3 and more; beyond 2 the fill costs more than the
  // eye gains on a small screen.
  static constexpr double kMaxPixelRatio = 2.0;

  explicit WebBackend(std::string canvasSelector = "#canvas");
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  std::string_view name() const override { return "web"; }
  void PollEvents(Engine& engine) override;
  void RenderCamera(Engine& engine, Camera& camera) override;
  void Present(Engine& engine) override;
  ScreenSize screenSize() const override { return pixels_; }
  NetworkReachability internetReachability() const override;
  void OpenURL(const std::string& url) override;
  std::string systemLanguage() const override;  // navigator.language
  Clipboard* clipboard() override { return &clipboard_; }
  std::string pageAddress() const override;  // location, without its query
  void SetTextInputActive(bool active) override;
  // While the context is lost nothing is drawn: the level keeps its pictures.
  bool canPhotograph() const override { return !contextLost_; }
  std::optional<std::string> PhotographTarget(Engine& engine, Camera& camera,
                                              const PictureRequest& request) override;

  // Drawing-buffer pixels per CSS pixel, as of this frame.
  double pixelRatio() const { return pixelRatio_; }
  bool contextLost() const { return contextLost_; }
  // Times the renderers were made anew after the context came back.
  int contextRestores() const { return contextRestores_; }

 private:
  void ResizeCanvas();
  // CSS pixels from the canvas's top left to drawing-buffer pixels from its
  // bottom left.
  Vec2 ToScreen(double cssX, double cssY) const;
  void PressKey(Key key) { keysPressed_.push_back(key); }

  // The event callbacks of emscripten/html5.h, in web_backend.cpp.
  friend struct PageEvents;

  std::string canvas_;
  int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  ScreenSize pixels_;
  double pixelRatio_ = 1.0;
  std::unique_ptr<GlFrame> frame_;
  TouchTracker touches_;
  WheelPinch wheelPinch_;
  float scroll_ = 0.0f;
  std::vector<Key> keysPressed_;
  bool typing_ = false;  // a text field has the keyboard
  ApplicationNotices notices_;
  PageClipboard clipboard_;
  bool contextLost_ = false;
  bool remakeRenderers_ = false;
  int contextRestores_ = 0;
};

}  // namespace ts
