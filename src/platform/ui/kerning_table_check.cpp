#include "platform/ui/kerning_table_check.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace ts {
namespace {

// The value records the renderer reads: an x advance for the first glyph only.
constexpr std::uint16_t kXAdvanceOnly = 4;

// The renderer walks every lookup and every pair subtable for each pair of
// glyphs it kerns, and offsets may point many records at the same bytes:
// past these counts, a table that fits a small file would stall every line
// of text (and this check). The fonts the game ships with have 16 lookups or
// fewer, 2 pair subtables and under 500 covered glyphs.
constexpr std::uint64_t kMostLookups = 1024;
constexpr std::uint64_t kMostPairSubtables = 1024;
constexpr std::uint64_t kMostCoveredGlyphs = 1 << 18;

struct Walk {
  std::uint64_t pairSubtables = 0;
  std::uint64_t coveredGlyphs = 0;
};

// The largest index a coverage table can hand out, -1 when it hands out
// none (the renderer then skips the subtable), nothing when it is damaged.
std::optional<std::int64_t> CoverageReach(const FontTableView& coverage) {
  if (!coverage.Has(0, 2)) return std::nullopt;
  const std::uint16_t format = coverage.U16(0);
  if (format != 1 && format != 2) return -1;
  if (!coverage.Has(0, 4)) return std::nullopt;
  const std::uint64_t count = coverage.U16(2);
  if (format == 1) {
    if (!coverage.Has(4, 2 * count)) return std::nullopt;
    return static_cast<std::int64_t>(count) - 1;
  }
  if (!coverage.Has(4, 6 * count)) return std::nullopt;
  std::int64_t reach = -1;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t range = 4 + 6 * i;
    const std::int64_t first = coverage.U16(range);
    const std::int64_t last = coverage.U16(range + 2);
    if (first <= last) reach = std::max(reach, coverage.U16(range + 4) + last - first);
  }
  return reach;
}

bool ClassDefinitionUsable(const FontTableView& classes) {
  if (!classes.Has(0, 2)) return false;
  switch (classes.U16(0)) {
    case 1:
      return classes.Has(0, 6) && classes.Has(6, 2 * std::uint64_t{classes.U16(4)});
    case 2:
      return classes.Has(0, 4) && classes.Has(4, 6 * std::uint64_t{classes.U16(2)});
    default:
      return true;  // not read further
  }
}

bool PairSubtableUsable(const FontTableView& subtable, Walk& walk) {
  if (!subtable.Has(0, 4)) return false;
  const std::optional<std::int64_t> coverageReach = CoverageReach(subtable.From(subtable.U16(2)));
  if (!coverageReach) return false;
  if (*coverageReach < 0) return true;
  walk.coveredGlyphs += static_cast<std::uint64_t>(*coverageReach) + 1;
  if (walk.coveredGlyphs > kMostCoveredGlyphs) return false;
  const std::uint16_t format = subtable.U16(0);
  if (format != 1 && format != 2) return true;
  if (!subtable.Has(0, 8)) return false;
  if (subtable.U16(4) != kXAdvanceOnly || subtable.U16(6) != 0) return true;
  if (format == 1) {
    // One pair set per covered first glyph. The renderer reads the set's
    // offset and count for any index the coverage hands out, and its pairs
    // when the index is below the number of sets.
    if (!subtable.Has(8, 2)) return false;
    const std::uint64_t sets = subtable.U16(8);
    const auto covered = static_cast<std::uint64_t>(*coverageReach) + 1;
    if (!subtable.Has(10, 2 * covered)) return false;
    for (std::uint64_t i = 0; i < covered; ++i) {
      const FontTableView set = subtable.From(subtable.U16(10 + 2 * i));
      if (!set.Has(0, 2)) return false;
      if (i < sets && !set.Has(2, 4 * std::uint64_t{set.U16(0)})) return false;
    }
    return true;
  }
  // Format 2: a class for each glyph, and a value for each pair of classes.
  if (!subtable.Has(0, 16)) return false;
  if (!ClassDefinitionUsable(subtable.From(subtable.U16(8))) ||
      !ClassDefinitionUsable(subtable.From(subtable.U16(10)))) {
    return false;
  }
  const std::uint64_t values = std::uint64_t{subtable.U16(12)} * subtable.U16(14);
  return subtable.Has(16, 2 * values);
}

}  // namespace

bool KernTableUsable(const FontTableView& kern) {
  if (kern.empty()) return false;
  // The first subtable's header, then its pairs of six bytes.
  return kern.Has(0, 18) && kern.Has(18, 6 * std::uint64_t{kern.U16(10)});
}

bool PairAdjustmentsUsable(const FontTableView& gpos) {
  if (gpos.empty() || !gpos.Has(0, 10)) return false;
  if (gpos.U16(0) != 1 || gpos.U16(2) != 0) return true;  // a version never read further
  const FontTableView lookups = gpos.From(gpos.U16(8));
  if (!lookups.Has(0, 2)) return false;
  const std::uint64_t lookupCount = lookups.U16(0);
  if (lookupCount > kMostLookups || !lookups.Has(2, 2 * lookupCount)) return false;
  Walk walk;
  constexpr std::uint16_t kPairAdjustment = 2;
  for (std::uint64_t i = 0; i < lookupCount; ++i) {
    const FontTableView lookup = lookups.From(lookups.U16(2 + 2 * i));
    if (!lookup.Has(0, 6)) return false;
    if (lookup.U16(0) != kPairAdjustment) continue;
    const std::uint64_t subtables = lookup.U16(4);
    walk.pairSubtables += subtables;
    if (walk.pairSubtables > kMostPairSubtables || !lookup.Has(6, 2 * subtables)) return false;
    for (std::uint64_t s = 0; s < subtables; ++s) {
      if (!PairSubtableUsable(lookup.From(lookup.U16(6 + 2 * s)), walk)) return false;
    }
  }
  return true;
}

}  // namespace ts
