/*
 * Gathers browser events for the engine and draws its frames through one WebGL 2 context. The
 * callbacks only record: touches and mouse in touches_, wheel steps in scroll_, keys in
 * keysPressed_, page state in notices_ and the context flags. PollEvents hands on what they
 * gathered, so it has to run each frame before the drawing calls. RenderCamera, Present and
 * PhotographTarget share frame_ and do nothing while contextLost_ is set.
 */
#include "platform/web/web_backend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <emscripten/html5.h>

#include "platform/engine.h"
#include "platform/engine_internal.h"
#include "platform/web/page_services.h"
#include "platform/web/page_typing.h"

namespace ts {

// The browser calls these with the backend as user data. Returning true
// prevents the browser's own handling: no page scroll or zoom under a finger
// and no mouse events made up from touches.
struct PageEvents {
  static WebBackend& Of(void* data) { return *static_cast<WebBackend*>(data); }

  static EM_BOOL Touch(int type, const EmscriptenTouchEvent* event, void* data) {
    WebBackend& self = Of(data);
    for (int i = 0; i < event->numTouches; ++i) {
      const EmscriptenTouchPoint& point = event->touches[i];
      // The list also holds fingers the event is not about. When one finger lifts while another
      // rests, both are listed, and without this test the resting one would be ended too.
      if (!point.isChanged) continue;
      const Vec2 at =
          self.ToScreen(static_cast<double>(point.targetX), static_cast<double>(point.targetY));
      switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
          self.touches_.TouchBegan(point.identifier, at);
          break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
          self.touches_.TouchMoved(point.identifier, at);
          break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
          self.touches_.TouchEnded(point.identifier, at);
          break;
        default:
          self.touches_.TouchCanceled(point.identifier);
          break;
      }
    }
    return EM_TRUE;
  }

  static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* event, void* data) {
    WebBackend& self = Of(data);
    const Vec2 at =
        self.ToScreen(static_cast<double>(event->targetX), static_cast<double>(event->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      self.touches_.MouseMoved(at);
      return EM_FALSE;
    }
    if (event->button != 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) self.touches_.MouseDown(at);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) self.touches_.MouseUp(at);
    return EM_TRUE;
  }

  static EM_BOOL Wheel(int, const EmscriptenWheelEvent* event, void* data) {
    // Wheel steps, positive away from the player: a notched wheel gives about
    // 100 pixels or 3 lines a notch.
    double steps = -event->deltaY;
    if (event->deltaMode == DOM_DELTA_PIXEL) steps /= 100.0;
    if (event->deltaMode == DOM_DELTA_LINE) steps /= 3.0;
    // Added up, since several wheel events can arrive before PollEvents takes the sum and clears
    // it. In pixel mode a deltaY of 250 adds -2.5 steps; in line mode a deltaY of -3 adds 1.
    Of(data).scroll_ += static_cast<float>(steps);
    return EM_TRUE;
  }

  static EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* event, void* data) {
    const std::string_view key(event->key);
    WebBackend& self = Of(data);
    if (self.typing_) {
      // While an input method composes a character, even Enter and the arrows belong to it, so the
      // page keeps the key.
      if (PageIsComposing()) return EM_FALSE;
      // Letters go on to the hidden text box; editing keys repeat while held.
      if (key == "Backspace") {
        self.PressKey(Key::kBackspace);
      } else if (key == "Enter") {
        self.PressKey(Key::kEnter);
      } else if (key == "ArrowLeft") {
        self.PressKey(Key::kLeft);
      } else if (key == "ArrowRight") {
        self.PressKey(Key::kRight);
      } else if (key == "Escape" && !event->repeat) {
        self.PressKey(Key::kEscape);
      } else if (key == "Tab") {
        // Kept in the box: the browser would take the focus, and the typing, away.
      } else {
        return EM_FALSE;
      }
      // Preventing the default stops the hidden box from acting on the same key as well.
      return EM_TRUE;
    }
    if (event->repeat) return EM_FALSE;
    if (key == "Escape") {
      self.PressKey(Key::kEscape);
    } else if (key == "r" || key == "R") {
      self.PressKey(Key::kR);
    } else if (key == "m" || key == "M") {
      self.PressKey(Key::kM);
    } else {
      return EM_FALSE;
    }
    return EM_TRUE;
  }

  static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    Of(data).notices_.Pause(event->hidden != 0);
    return EM_FALSE;
  }

  // Refusing the default on loss is what lets the browser restore it.
  static EM_BOOL ContextLost(int, const void*, void* data) {
    Of(data).contextLost_ = true;
    return EM_TRUE;
  }

  static EM_BOOL ContextRestored(int, const void*, void* data) {
    WebBackend& self = Of(data);
    self.contextLost_ = false;
    // Only flagged here: PollEvents remakes the renderers before the next frame's drawing.
    self.remakeRenderers_ = true;
    return EM_TRUE;
  }

  static EM_BOOL Focus(int type, const EmscriptenFocusEvent*, void* data) {
    Of(data).notices_.Focus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
  }
};

WebBackend::WebBackend(std::string canvasSelector) : canvas_(std::move(canvasSelector)) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;  // the outline of a found target
  attributes.antialias = EM_TRUE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(canvas_.c_str(), &attributes);
  // A valid handle is positive; zero or a negative error code means no context was made.
  if (context <= 0) {
    throw std::runtime_error("this browser cannot draw WebGL 2 on " + canvas_ + " (error " +
                             std::to_string(context) + ")");
  }
  context_ = static_cast<int>(context);
  // GL calls act on the current context, so this comes before GlFrame is built.
  emscripten_webgl_make_context_current(context);
  ResizeCanvas();
  frame_ = std::make_unique<GlFrame>();

  // Registered last: the callbacks keep a plain pointer to this object, and a throw above must not
  // leave them pointing at one that was never finished.
  const char* canvas = canvas_.c_str();
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &PageEvents::Touch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &PageEvents::Touch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, &PageEvents::Touch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &PageEvents::Touch);
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &PageEvents::Mouse);
  emscripten_set_mousemove_callback(canvas, this, EM_TRUE, &PageEvents::Mouse);
  // A release outside the canvas still ends the press.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                  &PageEvents::Mouse);
  emscripten_set_wheel_callback(canvas, this, EM_TRUE, &PageEvents::Wheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                  &PageEvents::KeyDown);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, &PageEvents::Visibility);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &PageEvents::Focus);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &PageEvents::Focus);
  emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, &PageEvents::ContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, &PageEvents::ContextRestored);
}

WebBackend::~WebBackend() {
  // First, so that no event reaches a half-destroyed object. frame_ goes next, while the context
  // that holds its GL objects still exists.
  emscripten_html5_remove_all_event_listeners();
  frame_.reset();
  emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

void WebBackend::ResizeCanvas() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
  // A zoomed-out page can report a ratio below 1, which counts as 1; a phone's 3 counts as 2. At
  // 2, a canvas of 390.5 by 844 CSS pixels gives a buffer of 781 by 1688. The floor of 1 below
  // keeps a collapsed canvas from asking for an empty buffer.
  pixelRatio_ = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
  const ScreenSize wanted{std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_))),
                          std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)))};
  // Setting the size, even to the same value, clears the canvas, so it is done only on a change.
  if (wanted.width != pixels_.width || wanted.height != pixels_.height) {
    emscripten_set_canvas_element_size(canvas_.c_str(), wanted.width, wanted.height);
    pixels_ = wanted;
  }
}

// CSS y counts down and the game's y counts up, so y is taken from the buffer height. At ratio 2
// with a buffer 1600 pixels high, the CSS point (100, 50) becomes (200, 1500).
Vec2 WebBackend::ToScreen(double cssX, double cssY) const {
  return Vec2(static_cast<float>(cssX * pixelRatio_),
              static_cast<float>(pixels_.height - cssY * pixelRatio_));
}

NetworkReachability WebBackend::internetReachability() const {
  // The page can tell only online from offline, so any connection, a phone's mobile data included,
  // counts as local area.
  return PageIsOnline() ? NetworkReachability::kViaLocalArea : NetworkReachability::kNotReachable;
}

std::string WebBackend::systemLanguage() const {
  return PageLanguage();
}

std::string WebBackend::pageAddress() const {
  return PageAddress();
}

void WebBackend::SetTextInputActive(bool active) {
  typing_ = active;
  PageShowKeyboard(active);
}

void WebBackend::OpenURL(const std::string& url) {
  OpenInNewTab(url);
}

void WebBackend::PollEvents(Engine& engine) {
  ResizeCanvas();
  if (remakeRenderers_) {
    // The old GL objects went with the lost context.
    remakeRenderers_ = false;
    frame_->Remake();
    ++contextRestores_;
  }
  notices_.DeliverTo(engine);
  clipboard_.AnswerReads();

  InputFrame frame;
  touches_.WriteFrame(frame);
  // The steps go out twice, as plain scroll and as a pinch. Advance also needs the frames with
  // zero steps, since it counts them to end its gesture. One step gives touches 400 pixels apart
  // in this frame and 440 in the next.
  frame.scroll = scroll_;
  // The wheel's pinch only while no finger is down, so the two never mix.
  if (frame.touches.empty()) frame.touches = wheelPinch_.Advance(scroll_, frame.pointerPosition);
  scroll_ = 0.0f;
  frame.keysPressed = std::move(keysPressed_);
  // A moved-from vector is not promised to be empty, and a leftover key would be pressed again
  // next frame.
  keysPressed_.clear();
  frame.typedText = TakePageTypedText();
  EngineAccess::BeginInputFrame(engine.input(), std::move(frame));
}

void WebBackend::RenderCamera(Engine& engine, Camera& camera) {
  if (!contextLost_) frame_->DrawCamera(engine, camera, pixels_);
}

void WebBackend::Present(Engine& engine) {
  if (!contextLost_) frame_->DrawOverlay(engine, pixels_);
}

std::optional<std::string> WebBackend::PhotographTarget(Engine& engine, Camera& camera,
                                                        const PictureRequest& request) {
  if (contextLost_) return std::nullopt;
  return frame_->Photograph(engine, camera, request);
}

}  // namespace ts
