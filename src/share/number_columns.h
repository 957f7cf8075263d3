// The numbers of a level, set apart from its text so that each compresses
// well: the level's JSON with every number written as 0 (its structure,
// keys and strings, which repeat), and the numbers in a byte stream of their
// own, grouped in columns by where they stand (every "position" x together,
// every timeline key's time together...), each a varint.
//
// A number is a decimal with 0 to 6 digits after the point whenever that
// gives back the very same double (v / 10^d), an integer when the level
// wrote one, and the double's 8 bytes otherwise: the level comes back
// bit for bit.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ts {

struct SplitNumbers {
  std::string structure;  // minified JSON, every number 0
  std::string numbers;    // the columns, one after another
};

SplitNumbers SplitOutNumbers(const nlohmann::json& level);

// Puts the numbers back into `structure`, in place. False with `why` when the
// stream holds fewer or more numbers than the structure has places for, or
// a number no encoder writes.
bool RestoreNumbers(nlohmann::json& structure, std::string_view numbers, std::string& why);

}  // namespace ts
