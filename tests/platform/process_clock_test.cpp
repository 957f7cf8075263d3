// The process clock reads this process's start from /proc: a test process
// has been running for more than nothing and less than the whole test run.
#include "platform/linux/process_clock.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(ProcessClock, CountsFromThisProcessesStart) {
  const std::optional<double> first = MillisecondsSinceProcessStart();
  ASSERT_TRUE(first.has_value());
  EXPECT_GT(*first, 0.0);
  EXPECT_LT(*first, 10.0 * 60.0 * 1000.0);
  const std::optional<double> later = MillisecondsSinceProcessStart();
  ASSERT_TRUE(later.has_value());
  EXPECT_GE(*later, *first);
}

}  // namespace
}  // namespace ts
