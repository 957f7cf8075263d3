// ParseWhole: a whole number written on the command line.
#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace ts {

// A whole number from `min` to `max`, written in decimal without a sign. A
// value past the range (or past what the type holds) is refused like any other
// bad value, never wrapped or cut to fit.
template <class Number>
std::optional<Number> ParseWhole(const std::string& text, Number min, Number max) {
  if (text.empty() || text.front() == '-') return std::nullopt;
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace ts
