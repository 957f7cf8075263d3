/*
 * Builds the headless backend; offline fixes the answer at kNotReachable, otherwise
 * ReachabilityFromInterfaces is handed over as a function, not called here.
 */
#include "platform/default_backend.h"

#include "platform/linux/network_interfaces.h"

namespace ts {

std::unique_ptr<HeadlessBackend> MakeDefaultBackend(const DefaultBackendOptions& options) {
  auto backend = std::make_unique<HeadlessBackend>();
  if (options.offline) {
    backend->SetInternetReachability(NetworkReachability::kNotReachable);
  } else {
    backend->SetReachabilitySource(&ReachabilityFromInterfaces);
  }
  return backend;
}

}  // namespace ts
