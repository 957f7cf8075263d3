/*
 * Rates a completion time, where exactly 60 seconds still earns three stars, and builds record
 * keys such as "time7".
 */
#include "profile/level_record.h"

namespace ts {

std::uint8_t StarsFor(float seconds) {
  if (seconds > 120.0f) return 1;
  if (seconds > 60.0f) return 2;
  return 3;
}

std::string RecordTimeKey(std::uint16_t level) {
  return "time" + std::to_string(level);
}
std::string RecordStarsKey(std::uint16_t level) {
  return "stars" + std::to_string(level);
}

}  // namespace ts
