#include "platform/ui/character_map_check.h"

#include <cstdint>
#include <stdexcept>

namespace ts {
namespace {

[[noreturn]] void Refuse(const std::string& reason) {
  throw std::runtime_error("character map: " + reason);
}

// Format 4: segments of code points, found by a binary search whose steps
// come from the subtable's own header. The renderer trusts those steps, so
// the farthest the search can reach must stay inside the segment arrays,
// and every glyph array a segment points to must lie inside the subtable.
void CheckSegmentMap(const FontTableView& map) {
  if (!map.Has(0, 14)) Refuse("segment map header is cut off");
  const std::uint64_t segments = map.U16(6) >> 1;
  if (segments == 0) Refuse("segment map has no segments");
  // End codes, a pad, start codes, deltas and range offsets, two bytes each.
  if (!map.Has(14, 8 * segments + 2)) Refuse("segment map arrays lie outside the table");
  const std::uint64_t searchRange = map.U16(8) >> 1;
  const std::uint64_t searchSteps = map.U16(10);
  const std::uint64_t rangeShift = map.U16(12) >> 1;
  if (searchSteps > 16) Refuse("segment map search header is not consistent");
  std::uint64_t reach = 2 * rangeShift;  // bytes past the first end code
  for (std::uint64_t step = 1; step <= searchSteps; ++step) reach += 2 * (searchRange >> step);
  if (reach > 2 * segments - 2) Refuse("segment map search header is not consistent");

  const std::uint64_t starts = 14 + 2 * segments + 2;
  const std::uint64_t rangeOffsets = 14 + 6 * segments + 2;
  for (std::uint64_t i = 0; i < segments; ++i) {
    const std::uint64_t end = map.U16(14 + 2 * i);
    const std::uint64_t start = map.U16(starts + 2 * i);
    const std::uint64_t rangeOffset = map.U16(rangeOffsets + 2 * i);
    if (rangeOffset == 0 || start > end) continue;
    const std::uint64_t lastEntry = rangeOffsets + 2 * i + rangeOffset + 2 * (end - start);
    if (!map.Has(lastEntry, 2)) Refuse("segment map glyph array lies outside the table");
  }
}

void CheckSubtable(const FontTableView& map) {
  if (!map.Has(0, 2)) Refuse("subtable lies outside the table");
  const std::uint16_t format = map.U16(0);
  switch (format) {
    case 0: {  // one byte per code point below 256
      const std::uint16_t length = map.U16(2);
      if (!map.Has(0, 6) || (length > 6 && !map.Has(0, length))) Refuse("byte map is cut off");
      return;
    }
    case 4:
      CheckSegmentMap(map);
      return;
    case 6: {  // one run of code points
      if (!map.Has(0, 10) || !map.Has(10, 2 * std::uint64_t{map.U16(8)})) {
        Refuse("trimmed map is cut off");
      }
      return;
    }
    case 12:
    case 13: {  // groups of code points
      if (!map.Has(0, 16) || !map.Has(16, 12 * std::uint64_t{map.U32(12)})) {
        Refuse("group map is cut off");
      }
      return;
    }
    default:
      Refuse("subtable format " + std::to_string(format) + " cannot be read");
  }
}

}  // namespace

void CheckCharacterMap(const FontTableView& cmap) {
  if (!cmap.Has(0, 4)) Refuse("the table is cut off");
  const std::uint64_t records = cmap.U16(2);
  if (!cmap.Has(4, 8 * records)) Refuse("encoding records lie outside the table");
  constexpr std::uint16_t kUnicodePlatform = 0;
  constexpr std::uint16_t kWindowsPlatform = 3;
  constexpr std::uint16_t kWindowsUnicodeBmp = 1;
  constexpr std::uint16_t kWindowsUnicodeFull = 10;
  bool found = false;
  std::uint64_t chosen = 0;
  for (std::uint64_t i = 0; i < records; ++i) {
    const std::uint64_t record = 4 + 8 * i;
    const std::uint16_t platform = cmap.U16(record);
    const std::uint16_t encoding = cmap.U16(record + 2);
    if (platform == kUnicodePlatform ||
        (platform == kWindowsPlatform &&
         (encoding == kWindowsUnicodeBmp || encoding == kWindowsUnicodeFull))) {
      found = true;
      chosen = cmap.U32(record + 4);
    }
  }
  if (!found) Refuse("no Unicode subtable");
  if (chosen == 0) Refuse("Unicode subtable overlaps the table's header");
  if (chosen >= cmap.length()) Refuse("subtable lies outside the table");
  CheckSubtable(cmap.From(chosen));
}

}  // namespace ts
