// Comparing two frames of the game's window where the scene shows: the play
// area between the interface's bands (the middle three fifths of the height).
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_backend.h"

namespace ts::testing {

// Pixels of the play area whose colour differs by more than `tolerance` in
// a channel.
inline int DifferingPixels(const FramePixels& a, const FramePixels& b, float tolerance) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  int differing = 0;
  for (int y = a.height / 5; y < a.height * 4 / 5; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const Vec3 p = a.At(x, y);
      const Vec3 q = b.At(x, y);
      if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
          std::abs(p.b - q.b) > tolerance) {
        ++differing;
      }
    }
  }
  return differing;
}

inline int PlayAreaPixels(const FramePixels& frame) {
  return frame.width * (frame.height * 4 / 5 - frame.height / 5);
}

}  // namespace ts::testing
