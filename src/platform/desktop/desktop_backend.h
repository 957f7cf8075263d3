// DesktopBackend: a GLFW window drawn with OpenGL 3.3 core.
//
// The window is resizable and high-DPI aware: screenSize() is the framebuffer
// in pixels as of this frame's input phase, and pointer positions are scaled from the window's
// coordinates to those pixels (origin at the bottom left). The left mouse button is the primary
// pointer and the wheel gives the scroll steps; a press and release within one frame still shows
// the button held for that frame. Iconifying the window pauses the application, focus changes are
// focus notifications.
//
// The wheel zooms through a pinch of two touches (WheelPinch). Escape, R and
// M reach the game as keys; F11 toggles fullscreen here. Typed characters
// arrive UTF-8 encoded (the window's character events), and Backspace, Enter
// and the left and right arrows as editing keys that repeat while held.
//
// RenderCamera draws the scene as the camera sees it (SceneRenderer); the
// first camera of a frame clears the screen, later ones only the depth.
// Present draws the particle bursts and the canvases over it (UiRenderer).
// PhotographTarget draws a picture offscreen for the interface (GlFrame).
//
// OpenURL records the address and hands it to the opener, if one is set (the
// executable's is the system browser). Reachability is the source's answer
// when one is set, otherwise whatever SetInternetReachability last set.
//
// The constructor throws std::runtime_error when no window can be opened
// (no display, or no OpenGL 3.3). One DesktopBackend at a time.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application_notices.h"
#include "platform/backend.h"
#include "platform/desktop/glfw_clipboard.h"
#include "platform/desktop/screenshot.h"
#include "platform/gl/gl_frame.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/wheel_pinch.h"

struct GLFWwindow;

namespace ts {

struct DesktopWindowOptions {
  int width = 540;  // window coordinates; the framebuffer may be larger
  int height = 960;
  std::string title = "Timeseek";
  bool vsync = true;
  bool visible = true;  // false: an offscreen window for pictures and tests
};

class DesktopBackend final : public Backend {
 public:
  explicit DesktopBackend(const DesktopWindowOptions& options = {});
  ~DesktopBackend() override;
  DesktopBackend(const DesktopBackend&) = delete;
  DesktopBackend& operator=(const DesktopBackend&) = delete;

  std::string_view name() const override { return "desktop"; }
  void PollEvents(Engine& engine) override;
  void RenderCamera(Engine& engine, Camera& camera) override;
  void Present(Engine& engine) override;
  ScreenSize screenSize() const override;
  NetworkReachability internetReachability() const override {
    return reachabilitySource_ ? reachabilitySource_() : reachability_;
  }
  void OpenURL(const std::string& url) override {
    openedUrls_.push_back(url);
    if (urlOpener_) urlOpener_(url);
  }
  // From the environment, as the C library's locale takes it (LocaleLanguage).
  std::string systemLanguage() const override;
  Clipboard* clipboard() override { return clipboard_.get(); }
  bool canPhotograph() const override { return true; }
  std::optional<std::string> PhotographTarget(Engine& engine, Camera& camera,
                                              const PictureRequest& request) override;
  // The pixels of a picture PhotographTarget drew (rows bottom up, as the
  // screen's), for tests; nothing for a sprite it did not draw.
  std::optional<FramePixels> ReadDrawnPicture(const std::string& sprite) const;

  void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }
  void SetReachabilitySource(std::function<NetworkReachability()> source) {
    reachabilitySource_ = std::move(source);
  }
  void SetUrlOpener(std::function<void(const std::string&)> opener) {
    urlOpener_ = std::move(opener);
  }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // The user asked to close the window.
  bool shouldClose() const;

  // The next Present keeps the finished frame in memory (keptFrame), for
  // screenshots and for tests that look at pixels. Nothing is kept when
  // OpenGL cannot read the frame back.
  void KeepNextFrame() { keepNextFrame_ = true; }
  const std::optional<FramePixels>& keptFrame() const { return keptFrame_; }
  // The window's top-left corner on the desktop, in window coordinates.
  std::array<int, 2> windowPosition() const;
  // Screen pixels (origin bottom left) to window coordinates (origin top left).
  std::array<double, 2> ScreenToWindow(Vec2 screen) const;
  // Frames shown so far.
  int framesPresented() const { return framesPresented_; }

 private:
  static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
  static void OnScroll(GLFWwindow* window, double x, double y);
  static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
  static void OnChar(GLFWwindow* window, unsigned int codePoint);
  static void OnIconify(GLFWwindow* window, int iconified);
  static void OnFocus(GLFWwindow* window, int focused);

  void ToggleFullscreen();
  // Asking the window system is a round trip to the X server, and the UI asks
  // for the screen size many times a frame: the sizes are read once per frame.
  void ReadWindowSizes();

  GLFWwindow* window_ = nullptr;
  ScreenSize framebuffer_;
  std::array<int, 2> windowSize_{0, 0};
  std::unique_ptr<GlFrame> frame_;
  std::unique_ptr<GlfwClipboard> clipboard_;
  WheelPinch wheelPinch_;
  std::vector<Key> keysPressed_;
  // UTF-8 typed since the last frame.
  std::string typed_;
  std::array<int, 4> windowedPlacement_{0, 0, 540, 960};  // x, y, width, height before fullscreen
  NetworkReachability reachability_ = NetworkReachability::kViaLocalArea;
  std::function<NetworkReachability()> reachabilitySource_;
  std::function<void(const std::string&)> urlOpener_;
  std::vector<std::string> openedUrls_;
  ApplicationNotices notices_;
  bool buttonDown_ = false;
  bool pressedSinceLastFrame_ = false;
  float scroll_ = 0.0f;
  bool keepNextFrame_ = false;
  std::optional<FramePixels> keptFrame_;
  int framesPresented_ = 0;
};

}  // namespace ts
