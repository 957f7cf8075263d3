#include "share/number_columns.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace ts {
namespace {

// How a number is kept: kDecimalDigits + 1 kinds of decimal (0 to 6 digits
// after the point), an integer, or the raw double. The kind takes the low
// 4 bits of a number's varint.
constexpr int kDecimalDigits = 6;
constexpr std::uint64_t kInteger = 7;
constexpr std::uint64_t kRawDouble = 8;
constexpr std::uint64_t kRawUnsigned = 9;  // an unsigned integer too large for kInteger
constexpr int kKindBits = 4;
// A decimal's scaled value stays exact in a double and fits beside the kind.
constexpr double kLargestScaled = 9007199254740992.0;  // 2^53
// Array indices past this share a column: the first few entries of a list
// differ in meaning (x, y, z; a key's time and values), later ones repeat.
constexpr std::size_t kDistinctIndices = 4;

constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// std::bit_cast is missing from the browser build's standard library.
std::uint64_t BitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double DoubleOf(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint64_t ZigZag(std::int64_t value) {
  return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t UnZigZag(std::uint64_t value) {
  return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

void PutVarint(std::uint64_t value, std::string& out) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

void PutRaw(std::uint64_t bits, std::string& out) {
  for (int byte = 0; byte < 8; ++byte) out += static_cast<char>((bits >> (8 * byte)) & 0xFF);
}

void PutNumber(const nlohmann::json& number, std::string& out) {
  // nlohmann::json counts unsigned integers among the integers: ask first.
  if (number.is_number_unsigned() && number.get<std::uint64_t>() > (std::uint64_t{1} << 58)) {
    PutVarint(kRawUnsigned, out);
    PutRaw(number.get<std::uint64_t>(), out);
    return;
  }
  if (number.is_number_integer()) {
    const std::int64_t value = number.get<std::int64_t>();
    if (value >= -(std::int64_t{1} << 58) && value <= (std::int64_t{1} << 58)) {
      PutVarint((ZigZag(value) << kKindBits) | kInteger, out);
      return;
    }
  }
  const double value = number.get<double>();
  for (int digits = 0; digits <= kDecimalDigits; ++digits) {
    const double scaled = std::round(value * kPowersOfTen[digits]);
    if (!(std::fabs(scaled) < kLargestScaled)) break;
    if (scaled / kPowersOfTen[digits] == value && !(value == 0.0 && std::signbit(value))) {
      PutVarint((ZigZag(static_cast<std::int64_t>(scaled)) << kKindBits) |
                    static_cast<std::uint64_t>(digits),
                out);
      return;
    }
  }
  PutVarint(kRawDouble, out);
  PutRaw(BitsOf(value), out);
}

// Every number of a level in the order both sides walk it (arrays in order,
// object members in the order nlohmann::json keeps them: sorted), each with
// its column.
template <class Json>
class NumberPlaces {
 public:
  void Walk(Json& value, const std::string& column) {
    if (value.is_number()) {
      auto [entry, added] = columns_.try_emplace(column, columns_.size());
      if (added) counts_.push_back(0);
      places_.push_back({&value, entry->second});
      ++counts_[entry->second];
    } else if (value.is_object()) {
      for (auto member = value.begin(); member != value.end(); ++member) {
        Walk(member.value(), member.key());
      }
    } else if (value.is_array()) {
      for (std::size_t i = 0; i < value.size(); ++i) {
        Walk(value[i], column + '/' + std::to_string(std::min(i, kDistinctIndices)));
      }
    }
  }

  struct Place {
    Json* value;
    std::size_t column;
  };
  // The places column by column, columns in the order they were first met.
  std::vector<Place> InColumnOrder() const {
    std::vector<std::size_t> starts(counts_.size(), 0);
    for (std::size_t c = 1; c < counts_.size(); ++c) starts[c] = starts[c - 1] + counts_[c - 1];
    std::vector<Place> ordered(places_.size());
    for (const Place& place : places_) ordered[starts[place.column]++] = place;
    return ordered;
  }

 private:
  std::map<std::string, std::size_t> columns_;
  std::vector<std::size_t> counts_;
  std::vector<Place> places_;
};

class NumberReader {
 public:
  explicit NumberReader(std::string_view bytes) : bytes_(bytes) {}

  bool Read(nlohmann::json& out, std::string& why) {
    std::uint64_t tag = 0;
    if (!Varint(tag)) {
      why = "the numbers end early or hold an overlong varint";
      return false;
    }
    const std::uint64_t kind = tag & ((1u << kKindBits) - 1);
    const std::int64_t value = UnZigZag(tag >> kKindBits);
    if (kind <= static_cast<std::uint64_t>(kDecimalDigits)) {
      out = static_cast<double>(value) / kPowersOfTen[kind];
    } else if (kind == kInteger) {
      out = value;
    } else if ((kind == kRawDouble || kind == kRawUnsigned) && (tag >> kKindBits) == 0 &&
               bytes_.size() - at_ >= 8) {
      std::uint64_t bits = 0;
      for (int byte = 0; byte < 8; ++byte) {
        bits |= std::uint64_t{static_cast<unsigned char>(bytes_[at_++])} << (8 * byte);
      }
      if (kind == kRawDouble) {
        out = DoubleOf(bits);
      } else {
        out = bits;
      }
    } else {
      why = "the numbers hold a kind of number no encoder writes";
      return false;
    }
    return true;
  }

  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  bool Varint(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ == bytes_.size()) return false;
      const auto byte = static_cast<unsigned char>(bytes_[at_++]);
      value |= std::uint64_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

SplitNumbers SplitOutNumbers(const nlohmann::json& level) {
  nlohmann::json structure = level;
  NumberPlaces<nlohmann::json> places;
  places.Walk(structure, "");
  SplitNumbers split;
  for (const auto& place : places.InColumnOrder()) {
    PutNumber(*place.value, split.numbers);
    *place.value = 0;
  }
  split.structure = structure.dump();
  return split;
}

bool RestoreNumbers(nlohmann::json& structure, std::string_view numbers, std::string& why) {
  NumberPlaces<nlohmann::json> places;
  places.Walk(structure, "");
  NumberReader reader(numbers);
  for (const auto& place : places.InColumnOrder()) {
    if (!reader.Read(*place.value, why)) return false;
  }
  if (!reader.atEnd()) {
    why = "the numbers go on past the level's last place for one";
    return false;
  }
  return true;
}

}  // namespace ts
