/*
 * Turns GLFW window events into per-frame engine input and puts rendered frames on the screen.
 * Static callbacks run during polling and only gather state in the backend: buttons, scroll, keys,
 * text and notices. PollEvents then delivers the notices, converts the cursor to framebuffer
 * pixels, hands the gathered input over as one InputFrame and clears it for the next frame.
 * Drawing goes through a GlFrame, which needs the window's GL context from its creation to its
 * destruction. Sizes are cached, so drawing and coordinate conversion within a frame use the
 * values read at its input phase.
 */
#include "platform/desktop/desktop_backend.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/gl/gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/desktop/screenshot.h"
#include "platform/engine.h"
#include "platform/engine_internal.h"
#include "platform/linux/locale_language.h"
#include "platform/ui/utf8.h"

namespace ts {
namespace {

// Works once the constructor has stored the backend in the window's user pointer; GLFW's plain
// function callbacks have no other route to the instance.
DesktopBackend* BackendOf(GLFWwindow* window) {
  return static_cast<DesktopBackend*>(glfwGetWindowUserPointer(window));
}

}  // namespace

DesktopBackend::DesktopBackend(const DesktopWindowOptions& options) {
  if (glfwInit() != GLFW_TRUE) {
    throw std::runtime_error("cannot start GLFW (is there a display? try xvfb-run)");
  }
  // Hints affect only windows created after them, so they all have to precede glfwCreateWindow.
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_COCOA_RETINA_FRAMEBUFFER, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
  window_ =
      glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
  if (window_ == nullptr) {
    glfwTerminate();
    throw std::runtime_error("cannot open a window with OpenGL 3.3 core");
  }
  // Set before the callbacks are installed, since each of them dereferences this pointer.
  glfwSetWindowUserPointer(window_, this);
  clipboard_ = std::make_unique<GlfwClipboard>(window_);
  glfwSetMouseButtonCallback(window_, &DesktopBackend::OnMouseButton);
  glfwSetScrollCallback(window_, &DesktopBackend::OnScroll);
  glfwSetKeyCallback(window_, &DesktopBackend::OnKey);
  glfwSetCharCallback(window_, &DesktopBackend::OnChar);
  glfwSetWindowIconifyCallback(window_, &DesktopBackend::OnIconify);
  glfwSetWindowFocusCallback(window_, &DesktopBackend::OnFocus);
  // The swap interval applies to the current context, and GlFrame below makes GL calls, so this
  // has to come before both.
  glfwMakeContextCurrent(window_);
  glfwSwapInterval(options.vsync ? 1 : 0);
  ReadWindowSizes();
  try {
    frame_ = std::make_unique<GlFrame>();
  } catch (...) {
    // A constructor that throws never reaches its destructor, so the window and GLFW are released
    // by hand here.
    glfwDestroyWindow(window_);
    glfwTerminate();
    throw;
  }
}

DesktopBackend::~DesktopBackend() {
  // GL objects go while the context is still current.
  frame_.reset();
  glfwDestroyWindow(window_);
  glfwTerminate();
}

ScreenSize DesktopBackend::screenSize() const {
  return framebuffer_;
}

void DesktopBackend::ReadWindowSizes() {
  glfwGetFramebufferSize(window_, &framebuffer_.width, &framebuffer_.height);
  glfwGetWindowSize(window_, &windowSize_[0], &windowSize_[1]);
}

std::array<int, 2> DesktopBackend::windowPosition() const {
  std::array<int, 2> position{0, 0};
  glfwGetWindowPos(window_, &position[0], &position[1]);
  return position;
}

// Inverse of the cursor conversion in PollEvents. With a 540x960 window and a 1080x1920
// framebuffer both scales are 0.5, so screen (270, 480) becomes window (135, 960 - 240) = (135,
// 720).
std::array<double, 2> DesktopBackend::ScreenToWindow(Vec2 screen) const {
  const int windowWidth = windowSize_[0];
  const int windowHeight = windowSize_[1];
  const ScreenSize pixels = screenSize();
  // A minimized window can report a framebuffer of zero size, which would divide by zero below.
  if (pixels.width <= 0 || pixels.height <= 0) return {0.0, 0.0};
  const double scaleX = static_cast<double>(windowWidth) / pixels.width;
  const double scaleY = static_cast<double>(windowHeight) / pixels.height;
  return {screen.x * scaleX, windowHeight - screen.y * scaleY};
}

bool DesktopBackend::shouldClose() const {
  return glfwWindowShouldClose(window_) == GLFW_TRUE;
}

void DesktopBackend::OnMouseButton(GLFWwindow* window, int button, int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  DesktopBackend& self = *BackendOf(window);
  if (action == GLFW_PRESS) {
    self.buttonDown_ = true;
    // Remembered separately because a release in the same poll already resets buttonDown_; without
    // it a quick click would never show up in a frame.
    self.pressedSinceLastFrame_ = true;
  } else if (action == GLFW_RELEASE) {
    self.buttonDown_ = false;
  }
}

void DesktopBackend::OnScroll(GLFWwindow* window, double, double y) {
  // Several wheel events can arrive in one poll, so they add up until PollEvents takes the sum.
  BackendOf(window)->scroll_ += static_cast<float>(y);
}

void DesktopBackend::OnKey(GLFWwindow* window, int key, int, int action, int) {
  DesktopBackend& self = *BackendOf(window);
  // Editing keys repeat while held, as in any text box.
  if (action == GLFW_PRESS || action == GLFW_REPEAT) {
    // Handled keys return from here, while others fall through to the press-only switch below.
    switch (key) {
      case GLFW_KEY_BACKSPACE:
        self.keysPressed_.push_back(Key::kBackspace);
        return;
      case GLFW_KEY_ENTER:
      case GLFW_KEY_KP_ENTER:
        self.keysPressed_.push_back(Key::kEnter);
        return;
      case GLFW_KEY_LEFT:
        self.keysPressed_.push_back(Key::kLeft);
        return;
      case GLFW_KEY_RIGHT:
        self.keysPressed_.push_back(Key::kRight);
        return;
      default:
        break;
    }
  }
  // Drops repeats and releases, so holding F11 toggles fullscreen once rather than flickering.
  if (action != GLFW_PRESS) return;
  switch (key) {
    case GLFW_KEY_F11:
      self.ToggleFullscreen();
      break;
    case GLFW_KEY_ESCAPE:
      self.keysPressed_.push_back(Key::kEscape);
      break;
    case GLFW_KEY_R:
      self.keysPressed_.push_back(Key::kR);
      break;
    case GLFW_KEY_M:
      self.keysPressed_.push_back(Key::kM);
      break;
    default:
      break;
  }
}

void DesktopBackend::OnChar(GLFWwindow* window, unsigned int codePoint) {
  AppendUtf8(static_cast<char32_t>(codePoint), BackendOf(window)->typed_);
}

void DesktopBackend::ToggleFullscreen() {
  // GLFW reports a monitor only for a fullscreen window, so this doubles as the fullscreen state
  // and no separate flag can drift from it.
  if (glfwGetWindowMonitor(window_) != nullptr) {
    glfwSetWindowMonitor(window_, nullptr, windowedPlacement_[0], windowedPlacement_[1],
                         windowedPlacement_[2], windowedPlacement_[3], GLFW_DONT_CARE);
    return;
  }
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
  if (mode == nullptr) return;  // no monitor to fill (Xvfb without RandR)
  // Saved before the switch, because afterwards these calls would report the fullscreen placement
  // and the way back would be lost.
  glfwGetWindowPos(window_, &windowedPlacement_[0], &windowedPlacement_[1]);
  glfwGetWindowSize(window_, &windowedPlacement_[2], &windowedPlacement_[3]);
  glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

void DesktopBackend::OnIconify(GLFWwindow* window, int iconified) {
  BackendOf(window)->notices_.Pause(iconified == GLFW_TRUE);
}

void DesktopBackend::OnFocus(GLFWwindow* window, int focused) {
  BackendOf(window)->notices_.Focus(focused == GLFW_TRUE);
}

void DesktopBackend::PollEvents(Engine& engine) {
  glfwPollEvents();
  // Delivered after polling: the callbacks run inside glfwPollEvents.
  notices_.DeliverTo(engine);

  InputFrame frame;
  double cursorX = 0.0;
  double cursorY = 0.0;
  glfwGetCursorPos(window_, &cursorX, &cursorY);
  // Refreshed after polling so that a resize handled just now already counts for this frame's
  // pointer scaling and drawing.
  ReadWindowSizes();
  const int windowWidth = windowSize_[0];
  const int windowHeight = windowSize_[1];
  const ScreenSize pixels = screenSize();
  // With a zero-sized window the pointer keeps InputFrame's default position instead of dividing
  // by zero.
  if (windowWidth > 0 && windowHeight > 0) {
    const double scaleX = static_cast<double>(pixels.width) / windowWidth;
    const double scaleY = static_cast<double>(pixels.height) / windowHeight;
    // GLFW measures y downwards from the top, hence the flip. In a 540x960 window with a 1080x1920
    // framebuffer, cursor (135, 720) gives (270, (960 - 720) * 2) = (270, 480).
    frame.pointerPosition = Vec2(static_cast<float>(cursorX * scaleX),
                                 static_cast<float>((windowHeight - cursorY) * scaleY));
  }
  frame.primaryHeld = buttonDown_ || pressedSinceLastFrame_;
  pressedSinceLastFrame_ = false;
  frame.scroll = scroll_;
  // Called every frame, even with no scroll, and before scroll_ is reset, since the pinch is
  // derived from the same steps.
  frame.touches = wheelPinch_.Advance(scroll_, frame.pointerPosition);
  scroll_ = 0.0f;
  frame.keysPressed = std::move(keysPressed_);
  // A moved-from container is valid but its contents are unspecified; clearing guarantees that no
  // key is delivered twice.
  keysPressed_.clear();
  frame.typedText = std::move(typed_);
  typed_.clear();
  EngineAccess::BeginInputFrame(engine.input(), std::move(frame));
}

void DesktopBackend::RenderCamera(Engine& engine, Camera& camera) {
  frame_->DrawCamera(engine, camera, screenSize());
}

void DesktopBackend::Present(Engine& engine) {
  const ScreenSize pixels = screenSize();
  frame_->DrawOverlay(engine, pixels);
  // Read after the overlay is drawn, so the interface is included, and before the swap, after
  // which the back buffer's contents are undefined.
  if (keepNextFrame_) {
    glReadBuffer(GL_BACK);
    keptFrame_ = ReadFramebuffer(pixels.width, pixels.height);
    // One request keeps one frame; keptFrame_ then holds that result until another request
    // replaces it.
    keepNextFrame_ = false;
  }
  glfwSwapBuffers(window_);
  ++framesPresented_;
}

std::string DesktopBackend::systemLanguage() const {
  return LocaleLanguage([](const char* name) { return std::getenv(name); });
}

}  // namespace ts

namespace ts {

std::optional<std::string> DesktopBackend::PhotographTarget(Engine& engine, Camera& camera,
                                                            const PictureRequest& request) {
  return frame_->Photograph(engine, camera, request);
}

// Needs the window's context to be current. The texture is attached to a temporary framebuffer so
// that ReadFramebuffer can read it just as it reads the screen.
std::optional<FramePixels> DesktopBackend::ReadDrawnPicture(const std::string& sprite) const {
  const GLuint texture = frame_->DrawnPicture(sprite);
  if (texture == 0) return std::nullopt;
  GLint width = 0;
  GLint height = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  glBindTexture(GL_TEXTURE_2D, 0);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  std::optional<FramePixels> pixels = ReadFramebuffer(width, height);
  // The read buffer choice belongs to the bound framebuffer, so the default one is bound again
  // before GL_BACK is selected.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glReadBuffer(GL_BACK);
  // Checked only after the bindings are restored, so a failed read leaves the same GL state as a
  // successful one.
  if (!pixels) return std::nullopt;
  // The picture's rows run top down, as the interface shows them.
  const std::size_t row = static_cast<std::size_t>(pixels->width) * 3;
  // Swaps rows from both ends towards the middle, three bytes per pixel. For a height of 5 it
  // exchanges rows 0 and 4, then 1 and 3, and row 2 stays.
  for (int y = 0; y < pixels->height / 2; ++y) {
    std::swap_ranges(
        pixels->rgb.begin() + static_cast<std::ptrdiff_t>(row * y),
        pixels->rgb.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)),
        pixels->rgb.begin() + static_cast<std::ptrdiff_t>(row * (pixels->height - 1 - y)));
  }
  return pixels;
}

}  // namespace ts
