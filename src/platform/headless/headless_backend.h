// HeadlessBackend: no window, no sound device, a fixed clock. Every test runs
// on it, and `timeseek --headless` plays on it.
//
// Input is a script: each frame takes the next queued InputFrame; with the
// queue empty the pointer stays where it was (a held button stays held) and
// lifted touches disappear while held ones become stationary. Pause and focus
// notifications, network reachability and the screen size are set by the test
// or the command line; opened web addresses are recorded, not opened.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"

namespace ts {

class HeadlessBackend final : public Backend {
 public:
  static constexpr ScreenSize kDefaultScreen{1080, 1920};

  std::string_view name() const override { return "headless"; }
  void PollEvents(Engine& engine) override;
  void RenderCamera(Engine& engine, Camera& camera) override;
  void Present(Engine& engine) override;
  ScreenSize screenSize() const override { return screen_; }
  NetworkReachability internetReachability() const override { return reachability_; }
  void OpenURL(const std::string& url) override { openedUrls_.push_back(url); }

  void SetScreenSize(ScreenSize screen) { screen_ = screen; }
  void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }
  void QueueInput(InputFrame frame) { input_.push_back(std::move(frame)); }
  std::size_t queuedInputCount() const { return input_.size(); }
  // Delivered in the input phase of the next frame, in the order queued.
  void QueuePause(bool paused) { notifications_.push_back({Notification::kPause, paused}); }
  void QueueFocus(bool hasFocus) { notifications_.push_back({Notification::kFocus, hasFocus}); }

  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  int camerasRendered() const { return camerasRendered_; }
  int framesPresented() const { return framesPresented_; }

 private:
  struct Notification {
    enum Kind { kPause, kFocus } kind;
    bool value;
  };

  ScreenSize screen_ = kDefaultScreen;
  NetworkReachability reachability_ = NetworkReachability::kViaLocalArea;
  std::deque<InputFrame> input_;
  InputFrame last_;
  std::deque<Notification> notifications_;
  std::vector<std::string> openedUrls_;
  int camerasRendered_ = 0;
  int framesPresented_ = 0;
};

}  // namespace ts
