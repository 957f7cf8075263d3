// ExpectNear: component-wise comparison of vectors with a tolerance.
#pragma once

#include <gtest/gtest.h>

#include "platform/math.h"

namespace ts::testing {

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace ts::testing
