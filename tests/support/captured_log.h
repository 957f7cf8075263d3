// The engine's warnings and errors kept for a test to read, for tests that
// check what the game tells the player's log.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace ts::testing {

struct Messages {
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

// Replaces the engine's log sink (a fixture's too): warnings and errors both.
// Shared with the sink, which may outlive the caller's handle.
inline std::shared_ptr<Messages> CaptureLog(Engine& engine) {
  auto messages = std::make_shared<Messages>();
  engine.log().SetSink([messages](LogLevel level, std::string_view message) {
    if (level == LogLevel::kWarning) messages->warnings.emplace_back(message);
    if (level == LogLevel::kError) messages->errors.emplace_back(message);
  });
  return messages;
}

}  // namespace ts::testing
