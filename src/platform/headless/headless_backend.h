// HeadlessBackend: no window, no sound device, a fixed clock. Every test runs
// on it, and `timeseek --headless` plays on it.
//
// It draws no pictures (Backend::PhotographTarget): a made level keeps its
// kits' pictures.
//
// Input is a script: each frame takes the next queued InputFrame; with the
// queue empty the pointer stays where it was (a held button stays held) and
// lifted touches disappear while held ones become stationary. Pause and focus
// notifications, network reachability and the screen size are set by the test
// or the command line; opened web addresses are recorded, not opened, and the
// clipboard is a recording one (recording_clipboard.h).
//
// Typing is queued apart from the pointer: QueueText and QueueKey add to the
// next frame's input, whichever frame that is (queued or held).
//
// Reachability is a fixed value (SetInternetReachability, kViaLocalArea until
// set) or, once SetReachabilitySource is given a function, that function's
// answer each time it is asked. Whichever of the two was set last wins.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/application_notices.h"
#include "platform/backend.h"
#include "platform/headless/recording_clipboard.h"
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
  NetworkReachability internetReachability() const override {
    return reachabilitySource_ ? reachabilitySource_() : reachability_;
  }
  void OpenURL(const std::string& url) override { openedUrls_.push_back(url); }
  std::string systemLanguage() const override { return systemLanguage_; }
  void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
  Clipboard* clipboard() override { return &clipboard_; }
  RecordingClipboard& recordingClipboard() { return clipboard_; }
  // As a page's (Backend::pageAddress); empty until set, as on the desktop.
  std::string pageAddress() const override { return pageAddress_; }
  void SetPageAddress(std::string address) { pageAddress_ = std::move(address); }

  void SetScreenSize(ScreenSize screen) { screen_ = screen; }
  // A fixed answer; drops any source.
  void SetInternetReachability(NetworkReachability reachability) {
    reachability_ = reachability;
    reachabilitySource_ = nullptr;
  }
  // Asks `source` at every query (the system's interfaces in the executable);
  // an empty function goes back to the fixed answer.
  void SetReachabilitySource(std::function<NetworkReachability()> source) {
    reachabilitySource_ = std::move(source);
  }
  void QueueInput(InputFrame frame) { input_.push_back(std::move(frame)); }
  // UTF-8 as a keyboard would give it, and keys, delivered with the next frame.
  void QueueText(std::string utf8) { typed_ += utf8; }
  void QueueKey(Key key) { keys_.push_back(key); }
  void SetTextInputActive(bool active) override {
    if (textInputActive_ && !active) ++keyboardDrops_;
    textInputActive_ = active;
  }
  bool textInputActive() const { return textInputActive_; }
  // Times a text field gave the keyboard up (a phone would have hidden it).
  int keyboardDrops() const { return keyboardDrops_; }
  std::size_t queuedInputCount() const { return input_.size(); }
  // Delivered in the input phase of the next frame, in the order queued.
  void QueuePause(bool paused) { notices_.Pause(paused); }
  void QueueFocus(bool hasFocus) { notices_.Focus(hasFocus); }

  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  int camerasRendered() const { return camerasRendered_; }
  int framesPresented() const { return framesPresented_; }

 private:
  ScreenSize screen_ = kDefaultScreen;
  NetworkReachability reachability_ = NetworkReachability::kViaLocalArea;
  std::function<NetworkReachability()> reachabilitySource_;
  std::deque<InputFrame> input_;
  InputFrame last_;
  std::string typed_;
  std::vector<Key> keys_;
  bool textInputActive_ = false;
  int keyboardDrops_ = 0;
  ApplicationNotices notices_;
  std::vector<std::string> openedUrls_;
  std::string systemLanguage_;  // none: the game reads English
  RecordingClipboard clipboard_;
  std::string pageAddress_;
  int camerasRendered_ = 0;
  int framesPresented_ = 0;
};

}  // namespace ts
