// Trace: one JSON line per game event (level built, target found, ...) for
// tools and for players who run with --trace. Off unless a sink is set.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace ts {

class Engine;

class Trace {
 public:
  using Sink = std::function<void(const nlohmann::json&)>;

  static Trace& Of(Engine& engine);

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  bool enabled() const { return static_cast<bool>(sink_); }
  // `event` names the event; `fields` adds its details.
  void Emit(const std::string& event, nlohmann::json fields = nlohmann::json::object()) const {
    if (!sink_) return;
    fields["event"] = event;
    sink_(fields);
  }

 private:
  Sink sink_;
};

}  // namespace ts
