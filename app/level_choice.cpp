/*
 * Turns the text given to --level into an index of the catalogue's list, and hands back a message
 * instead of throwing when the text fits nothing.
 */
#include "app/level_choice.h"

#include "app/whole_number.h"

namespace ts {

std::variant<std::uint16_t, std::string> ChooseLevel(const LevelData& catalogue,
                                                     const std::string& choice) {
  const std::size_t count = catalogue.levelList.size();
  // Names are tried before numbers, so a level named "3" wins over the third entry.
  for (std::size_t i = 0; i < count; ++i) {
    if (catalogue.levelList[i].name == choice) return static_cast<std::uint16_t>(i);
  }
  if (const auto number = ParseWhole<std::size_t>(choice, 1, count)) {
    // Choices count from 1 and the list from 0: "3" gives index 2.
    return static_cast<std::uint16_t>(*number - 1);
  }
  std::string message = "--level '" + choice +
                        "' is neither a level of the catalogue nor a number from 1 to " +
                        std::to_string(count);
  if (count > 0) message += " (the first is " + catalogue.levelList.front().name + ")";
  return message;
}

}  // namespace ts
