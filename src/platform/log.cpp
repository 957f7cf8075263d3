/*
 * Counts errors and passes each message to the sink, or to standard error when none is set.
 */
#include "platform/log.h"

#include <cstdio>

namespace ts {

void Log::Write(LogLevel level, std::string_view message) {
  // Comes before the sink's early return, so captured errors count too.
  if (level == LogLevel::kError) ++errorCount_;
  if (sink_) {
    sink_(level, message);
    return;
  }
  const char* prefix = level == LogLevel::kError     ? "error: "
                       : level == LogLevel::kWarning ? "warning: "
                                                     : "";
  std::fprintf(stderr, "timeseek: %s%.*s\n", prefix, static_cast<int>(message.size()),
               message.data());
}

}  // namespace ts
