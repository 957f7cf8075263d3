/*
 * Turns the system's real-time clock into local-time ticks: the local calendar date becomes whole
 * days since year 1, the time of day is added in seconds, and the sub-second part goes on last.
 */
#include "ads/ads_clock.h"

#include <chrono>
#include <ctime>

#include "platform/engine.h"

namespace ts {

AdsClock& AdsClock::Of(Engine& engine) {
  return engine.Context<AdsClock>();
}

std::int64_t AdsClock::LocalTicksNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  using namespace std::chrono;
  const year_month_day date{year{local.tm_year + 1900},
                            month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  const std::int64_t days = (sys_days{date} - sys_days{year{1} / January / 1}).count();
  // tm_sec may be 60 during a leap second: held to the last second of the minute.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  const std::int64_t seconds =
      days * 86'400 + static_cast<std::int64_t>(local.tm_hour) * 3'600 + local.tm_min * 60 + second;
  // A tick is 100 nanoseconds, so a tv_nsec of 250,000,000 adds 2,500,000 ticks.
  return seconds * kTicksPerSecond + now.tv_nsec / 100;
}

}  // namespace ts
