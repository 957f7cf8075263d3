#include "app/level_choice.h"

#include <charconv>

namespace ts {

std::variant<std::uint16_t, std::string> ChooseLevel(const LevelData& catalogue,
                                                     const std::string& choice) {
  const std::size_t count = catalogue.levelList.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (catalogue.levelList[i].name == choice) return static_cast<std::uint16_t>(i);
  }
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(choice.data(), choice.data() + choice.size(), number);
  if (error == std::errc() && end == choice.data() + choice.size() && number >= 1 &&
      number <= count) {
    return static_cast<std::uint16_t>(number - 1);
  }
  std::string message = "--level '" + choice +
                        "' is neither a level of the catalogue nor a number from 1 to " +
                        std::to_string(count);
  if (count > 0) message += " (the first is " + catalogue.levelList.front().name + ")";
  return message;
}

}  // namespace ts
