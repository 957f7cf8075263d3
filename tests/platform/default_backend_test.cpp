// The backend of a run without a window: headless, its network the system's
// unless the run is offline.
#include "platform/default_backend.h"

#include <gtest/gtest.h>

#include "platform/linux/network_interfaces.h"

namespace ts {
namespace {

TEST(DefaultBackend, OfflineHasNoNetworkWhateverTheSystemSays) {
  const auto backend = MakeDefaultBackend(DefaultBackendOptions{.offline = true});
  EXPECT_EQ(backend->name(), "headless");
  EXPECT_EQ(backend->internetReachability(), NetworkReachability::kNotReachable);
}

TEST(DefaultBackend, OnlineAnswersAsTheSystemsInterfaces) {
  const auto backend = MakeDefaultBackend(DefaultBackendOptions{.offline = false});
  EXPECT_EQ(backend->internetReachability(), ReachabilityFromInterfaces());
}

}  // namespace
}  // namespace ts
