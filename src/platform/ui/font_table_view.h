// FontTableView: one table of a font file (or a part of one), read big-endian
// with every read bounded by the part's length.
//
// The checks of a font file ask `Has` before they trust a field; a read that
// would leave the part reads 0 instead, so that a slip in a check can never
// become a read outside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ts {

class FontTableView {
 public:
  FontTableView() = default;
  // `offset` and `length` must lie inside `file`.
  FontTableView(std::span<const unsigned char> file, std::size_t offset, std::size_t length)
      : bytes_(file.subspan(offset, length)), offset_(offset) {}

  std::size_t offset() const { return offset_; }  // in the file
  std::size_t length() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }

  bool Has(std::uint64_t at, std::uint64_t count) const {
    return at <= bytes_.size() && count <= bytes_.size() - at;
  }
  // The part [at, at + count), or an empty view when it does not lie inside.
  FontTableView Part(std::uint64_t at, std::uint64_t count) const {
    if (!Has(at, count)) return {};
    FontTableView part;
    part.bytes_ = bytes_.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
    part.offset_ = offset_ + static_cast<std::size_t>(at);
    return part;
  }
  // From `at` to the end (empty when `at` lies beyond it).
  FontTableView From(std::uint64_t at) const {
    return at <= bytes_.size() ? Part(at, bytes_.size() - at) : FontTableView{};
  }

  std::uint8_t U8(std::uint64_t at) const { return Has(at, 1) ? bytes_[at] : 0; }
  std::uint16_t U16(std::uint64_t at) const {
    return Has(at, 2) ? static_cast<std::uint16_t>((bytes_[at] << 8) | bytes_[at + 1]) : 0;
  }
  std::int16_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::uint64_t at) const {
    return Has(at, 4) ? (std::uint32_t{bytes_[at]} << 24) | (std::uint32_t{bytes_[at + 1]} << 16) |
                            (std::uint32_t{bytes_[at + 2]} << 8) | std::uint32_t{bytes_[at + 3]}
                      : 0;
  }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace ts
