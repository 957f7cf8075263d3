// The backend a program runs on when it opens no window (the headless runs,
// the level checker, tests): the headless backend, its internet reachability
// the system's, asked each time the game asks (on a return to the
// foreground), or pinned to none when offline. Opened web addresses stay
// recorded by the backend, never handed to a browser.
//
// Only native builds provide it (with the system services of
// src/platform/linux/): a page always brings its own backend, and the web
// build has no default to fall back on.
#pragma once

#include <memory>

#include "platform/headless/headless_backend.h"

namespace ts {

struct DefaultBackendOptions {
  // No network whatever the system says (--offline).
  bool offline = false;
};

std::unique_ptr<HeadlessBackend> MakeDefaultBackend(const DefaultBackendOptions& options);

}  // namespace ts
