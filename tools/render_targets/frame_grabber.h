// FrameGrabber: the desktop backend as the engine sees it, with one addition
// for the picture tool: the pixels of a finished frame can be read back
// before the frame is shown (the back buffer is undefined after that).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/desktop/desktop_backend.h"

namespace ts {

class FrameGrabber final : public Backend {
 public:
  explicit FrameGrabber(DesktopBackend& desktop) : desktop_(desktop) {}

  std::string_view name() const override { return desktop_.name(); }
  void PollEvents(Engine& engine) override { desktop_.PollEvents(engine); }
  void RenderCamera(Engine& engine, Camera& camera) override {
    desktop_.RenderCamera(engine, camera);
  }
  void Present(Engine& engine) override;
  ScreenSize screenSize() const override { return desktop_.screenSize(); }
  NetworkReachability internetReachability() const override {
    return desktop_.internetReachability();
  }
  void OpenURL(const std::string& url) override { desktop_.OpenURL(url); }

  // The next Present reads the frame first; grabbed() then holds it as RGB
  // rows, top row first, screenSize() wide (empty if reading failed).
  void GrabNextFrame() { grabNext_ = true; }
  const std::vector<std::uint8_t>& grabbed() const { return grabbed_; }

 private:
  DesktopBackend& desktop_;
  bool grabNext_ = false;
  std::vector<std::uint8_t> grabbed_;
};

}  // namespace ts
