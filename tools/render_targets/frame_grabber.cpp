/*
 * Copies the back buffer into memory on request, then passes the frame on to the desktop backend
 * whether or not the read worked.
 */
#include "tools/render_targets/frame_grabber.h"

#include <algorithm>
#include <cstddef>

#include "platform/desktop/gl.h"

namespace ts {

void FrameGrabber::Present(Engine& engine) {
  if (grabNext_) {
    // Reset up front, so one request gives one read and a failed one leaves no older picture.
    grabNext_ = false;
    grabbed_.clear();
    const ScreenSize size = screenSize();
    if (size.width > 0 && size.height > 0) {
      const std::size_t row = static_cast<std::size_t>(size.width) * 3;
      std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.height));
      glReadBuffer(GL_BACK);
      // Packs rows without padding; at the default alignment of 4, a row of 5 pixels would take 16
      // bytes, not 15.
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glReadPixels(0, 0, size.width, size.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
      if (glGetError() == GL_NO_ERROR) {
        // OpenGL's rows run bottom up.
        grabbed_.resize(bottomUp.size());
        for (int y = 0; y < size.height; ++y) {
          const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * y);
          std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                    grabbed_.begin() + static_cast<std::ptrdiff_t>(row * (size.height - 1 - y)));
        }
      }
    }
  }
  desktop_.Present(engine);
}

}  // namespace ts
