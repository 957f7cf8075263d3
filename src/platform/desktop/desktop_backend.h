// DesktopBackend: a GLFW window drawn with OpenGL 3.3 core.
//
// The window is resizable and high-DPI aware: screenSize() is the framebuffer
// in pixels, and pointer positions are scaled from the window's coordinates to
// those pixels (origin at the bottom left). The left mouse button is the
// primary pointer and the wheel gives the scroll steps; a press and release
// within one frame still shows the button held for that frame. Iconifying the
// window pauses the application, focus changes are focus notifications.
//
// RenderCamera draws every active and enabled MeshRenderer as its unit shape
// (see primitive_meshes.h) in its colour, lit by the forward axis of the
// object tagged "Light" plus an ambient term, with back faces culled (front
// faces while RenderState::invertCulling is on). The first camera of a frame
// clears the screen, later ones only the depth.
//
// OpenURL only records the address (the caller hands it to a browser);
// reachability is whatever SetInternetReachability last set.
//
// The constructor throws std::runtime_error when no window can be opened
// (no display, or no OpenGL 3.3). One DesktopBackend at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/math.h"

struct GLFWwindow;

namespace ts {

struct DesktopWindowOptions {
  int width = 540;  // window coordinates; the framebuffer may be larger
  int height = 960;
  std::string title = "Timeseek";
  bool vsync = true;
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
  NetworkReachability internetReachability() const override { return reachability_; }
  void OpenURL(const std::string& url) override { openedUrls_.push_back(url); }

  void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // The user asked to close the window.
  bool shouldClose() const;

  // The next Present writes the finished frame to `file` as a PNG before it
  // shows it; lastCaptureSucceeded() then tells whether that worked.
  void CaptureNextFrame(std::filesystem::path file) { captureFile_ = std::move(file); }
  bool lastCaptureSucceeded() const { return lastCaptureSucceeded_; }
  // Frames shown so far.
  int framesPresented() const { return framesPresented_; }

  // Ambient share of the lighting, 0..1.
  static constexpr float kAmbient = 0.35f;
  static constexpr Vec4 kClearColor{0.55f, 0.72f, 0.86f, 1.0f};

 private:
  struct Renderer;
  enum class Notification { kPaused, kResumed, kFocused, kUnfocused };

  static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
  static void OnScroll(GLFWwindow* window, double x, double y);
  static void OnIconify(GLFWwindow* window, int iconified);
  static void OnFocus(GLFWwindow* window, int focused);

  GLFWwindow* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  NetworkReachability reachability_ = NetworkReachability::kViaLocalArea;
  std::vector<std::string> openedUrls_;
  std::vector<Notification> notifications_;
  bool buttonDown_ = false;
  bool pressedSinceLastFrame_ = false;
  float scroll_ = 0.0f;
  bool clearedThisFrame_ = false;
  std::optional<std::filesystem::path> captureFile_;
  bool lastCaptureSucceeded_ = false;
  int framesPresented_ = 0;
};

}  // namespace ts
