// LevelRecord: a player's best on one level, kept in the save file "records"
// (beside "non" and "pass", through the same store and write sequence) as
// "time<N>" (whole seconds, int) and "stars<N>" (byte) for the level at
// catalogue index N.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ts {

struct LevelRecord {
  std::optional<std::int32_t> bestSeconds;  // none: never completed
  std::uint8_t stars = 0;                   // the most a completion gave, 1 to 3

  bool completed() const { return bestSeconds.has_value(); }
};

// The stars a completion in `seconds` earns: three up to a minute, two up to
// two minutes, one after.
std::uint8_t StarsFor(float seconds);

std::string RecordTimeKey(std::uint16_t level);
std::string RecordStarsKey(std::uint16_t level);

}  // namespace ts
