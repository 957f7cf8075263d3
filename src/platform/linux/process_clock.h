// How long this process has been running, as Linux counts it: from the
// moment it was started (before the dynamic loader and static constructors),
// so that start-up times measured with it cover the whole process.
#pragma once

#include <optional>

namespace ts {

// Milliseconds since the process started; nothing if /proc cannot tell.
std::optional<double> MillisecondsSinceProcessStart();

}  // namespace ts
