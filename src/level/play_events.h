// PlayEvents: what the interface hears of play, so that its answers (the
// progress row, the ring of a wrong tap, the hint ladder, the clue line) live
// in components of their own: a level handed over, a target found, a tap that
// found nothing, a level completed. Listeners are called after the game's own
// work, in the order added; what one throws is reported with the listener's
// name and the others still run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/math.h"

namespace ts {

template <class... Args>
class PlayEvent {
 public:
  // `name` says who listens, for the report of a listener that throws.
  void Listen(std::string name, std::function<void(Args...)> listener) {
    listeners_.push_back({std::move(name), std::move(listener)});
  }
  void Raise(Log& log, Args... args) const;

 private:
  struct Entry {
    std::string name;
    std::function<void(Args...)> call;
  };
  std::vector<Entry> listeners_;
};

struct PlayEvents {
  PlayEvent<> levelReady;  // SetGame has set the level up
  PlayEvent<std::uint8_t, Vec3>
      targetFound;             // the step now reached, and where the tap was (pixels)
  PlayEvent<Vec3> tapMissed;   // a tap on the scene that found nothing
  PlayEvent<> levelCompleted;  // the result panel is on its way
};

template <class... Args>
void PlayEvent<Args...>::Raise(Log& log, Args... args) const {
  for (const Entry& entry : listeners_) {
    try {
      entry.call(args...);
    } catch (const std::exception& error) {
      log.Error(entry.name + ": " + error.what());
    }
  }
}

}  // namespace ts
