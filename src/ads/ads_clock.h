// AdsClock: the device's local wall clock as the ad pacing reads it, in
// date-time ticks: 100-nanosecond intervals since 00:00 on 1 January of the
// year 1, local time (no zone). Real by default; tests set a source of their
// own to move the clock forward or back.
#pragma once

#include <cstdint>
#include <functional>

namespace ts {

class Engine;

class AdsClock {
 public:
  using Source = std::function<std::int64_t()>;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;

  static AdsClock& Of(Engine& engine);
  // The real local time now.
  static std::int64_t LocalTicksNow();

  std::int64_t Now() const { return source_ ? source_() : LocalTicksNow(); }
  // An empty source goes back to the real clock.
  void SetSource(Source source) { source_ = std::move(source); }

 private:
  Source source_;
};

}  // namespace ts
