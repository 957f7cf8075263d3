// The save store's writes as the engine's trace reports them, for tests of
// what the profile writes and when.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/trace.h"

namespace ts::testing {

// "file/key" of each profile write that reached the disk, in the order made.
inline std::shared_ptr<std::vector<std::string>> RecordWrites(Engine& engine) {
  auto writes = std::make_shared<std::vector<std::string>>();
  Trace::Of(engine).SetSink([writes](const nlohmann::json& event) {
    if (event.at("event") == "save") {
      writes->push_back(event.at("file").get<std::string>() + "/" +
                        event.at("key").get<std::string>());
    }
  });
  return writes;
}

}  // namespace ts::testing
