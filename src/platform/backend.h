// The seam between the engine and a platform. The engine core and the game
// never include a backend; the executable picks one (headless, desktop or web) and
// hands it to the Engine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace ts {

class Camera;
class Clipboard;
class Engine;

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// A contour around what a picture shows, drawn just outside its edge against
// the background: `width` rendered pixels of `color`, with the dark rim the
// game's outlines have beyond it. None while `width` is 0.
struct PictureInk {
  Vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
  float width = 0.0f;
};

// A picture the game asks the backend to draw: what a camera sees, `side`
// pixels square (rendered `supersampling` times larger and averaged down),
// inked with `ink`, shown from then on by the UI images whose sprite is
// `sprite`.
struct PictureRequest {
  std::string sprite;
  int side = 256;
  int supersampling = 1;
  PictureInk ink;
};

enum class NetworkReachability { kNotReachable, kViaCarrier, kViaLocalArea };

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::string_view name() const = 0;
  // Input phase of a frame: write this frame's input and deliver pause and
  // focus notifications (Engine::NotifyApplicationPause / Focus).
  virtual void PollEvents(Engine& engine) = 0;
  // Draws what one camera sees; the engine runs the camera's hooks around it.
  virtual void RenderCamera(Engine& engine, Camera& camera) = 0;
  // End of the render phase: show the frame.
  virtual void Present(Engine& engine) = 0;

  virtual ScreenSize screenSize() const = 0;
  virtual NetworkReachability internetReachability() const = 0;
  // Only called with addresses that Application::OpenURL has checked.
  virtual void OpenURL(const std::string& url) = 0;
  // The system's name for the language its user reads: a POSIX locale
  // ("zh_CN.UTF-8") or a browser's language tag ("en-GB"); empty when it
  // does not say.
  virtual std::string systemLanguage() const { return {}; }
  // The system's clipboard (clipboard.h); null where there is none.
  virtual Clipboard* clipboard() { return nullptr; }
  // The address of the page the game runs in, without its query
  // ("https://example.org/timeseek/"); empty outside a browser.
  virtual std::string pageAddress() const { return {}; }
  // A text field has the keyboard (true) or gave it up: a phone's page shows
  // its on-screen keyboard meanwhile. Typed text reaches the game through
  // InputFrame::typedText whichever it is.
  virtual void SetTextInputActive(bool /*active*/) {}

  // Whether PhotographTarget draws anything here, so that the game need not
  // set a picture up for nothing.
  virtual bool canPhotograph() const { return false; }
  // Draws what `camera` sees of the scene as it stands now (the camera need
  // not be enabled: the engine does not draw it) into a picture kept by the
  // backend and registered as `request.sprite`, which it returns; a sprite
  // of that name drawn before is replaced. Nothing where the backend draws
  // no pictures (headless, or a browser whose context is lost): the caller
  // keeps the picture it had.
  virtual std::optional<std::string> PhotographTarget(Engine& engine, Camera& camera,
                                                      const PictureRequest& request) {
    (void)engine;
    (void)camera;
    (void)request;
    return std::nullopt;
  }
};

}  // namespace ts
