#include "platform/ui/glyph_outline_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace ts {
namespace {

// The renderer keeps points in 16 bits: a composite's transform must not
// move any point beyond them. A little below the limit, for the renderer's
// single-precision arithmetic.
constexpr double kMostCoordinate = 32000.0;

// What the renderer would build from a glyph.
struct Outline {
  bool hasPoints = false;
  double reach = 0.0;  // the largest distance of a point from 0, along x or y
};

// Shared by a glyph and every component it places.
struct Budget {
  std::uint64_t points = 0;
  int components = 0;
};

constexpr std::uint8_t kOnCurve = 1;
constexpr std::uint8_t kXIsByte = 2;
constexpr std::uint8_t kYIsByte = 4;
constexpr std::uint8_t kRepeat = 8;
constexpr std::uint8_t kXSameOrPositive = 16;
constexpr std::uint8_t kYSameOrPositive = 32;

constexpr std::uint16_t kWordArguments = 1;
constexpr std::uint16_t kArgumentsAreOffsets = 2;
constexpr std::uint16_t kOneScale = 8;
constexpr std::uint16_t kMoreComponents = 32;
constexpr std::uint16_t kTwoScales = 64;
constexpr std::uint16_t kTwoByTwo = 128;

std::optional<Outline> OutlineOf(const FontFaceTables& face, int glyph, int depth, Budget& budget);

// The glyph's bytes in glyf: empty for a glyph without an outline (the
// renderer draws nothing), nothing when its loca range is damaged.
std::optional<FontTableView> GlyphBytes(const FontFaceTables& face, int glyph) {
  if (glyph < 0 || glyph >= face.glyphCount) return FontTableView{};
  const auto index = static_cast<std::uint64_t>(glyph);
  const std::uint64_t start =
      face.longLocations ? face.loca.U32(4 * index) : 2 * std::uint64_t{face.loca.U16(2 * index)};
  const std::uint64_t end = face.longLocations ? face.loca.U32(4 * index + 4)
                                               : 2 * std::uint64_t{face.loca.U16(2 * index + 2)};
  if (start == end) return FontTableView{};
  // Ten bytes of header: the contour count and the bounding box.
  if (start > end || end - start < 10 || !face.glyf.Has(start, end - start)) return std::nullopt;
  return face.glyf.Part(start, end - start);
}

std::optional<Outline> SimpleOutline(const FontTableView& glyph, std::uint64_t contours,
                                     Budget& budget) {
  constexpr std::uint64_t kContourEnds = 10;
  if (!glyph.Has(kContourEnds, 2 * contours + 2)) return std::nullopt;
  const std::uint64_t points = 1 + std::uint64_t{glyph.U16(kContourEnds + 2 * contours - 2)};
  budget.points += points;
  if (budget.points > kMaxOutlinePoints) return std::nullopt;
  const std::uint64_t instructions = glyph.U16(kContourEnds + 2 * contours);
  std::uint64_t at = kContourEnds + 2 * contours + 2 + instructions;

  std::vector<std::uint8_t> flags(points);
  std::uint8_t flag = 0;
  std::uint8_t repeats = 0;
  for (std::uint8_t& pointFlags : flags) {
    if (repeats == 0) {
      if (!glyph.Has(at, 1)) return std::nullopt;
      flag = glyph.U8(at++);
      if ((flag & kRepeat) != 0) {
        if (!glyph.Has(at, 1)) return std::nullopt;
        repeats = glyph.U8(at++);
      }
    } else {
      --repeats;
    }
    pointFlags = flag;
  }

  Outline outline;
  outline.hasPoints = true;
  // x, then y: a byte with its sign in the flags, a word, or no change; the
  // running sum is kept in 16 bits as the renderer keeps it.
  const auto readCoordinates = [&](std::uint8_t byteFlag, std::uint8_t sameFlag) {
    std::int32_t value = 0;
    for (const std::uint8_t pointFlags : flags) {
      if ((pointFlags & byteFlag) != 0) {
        if (!glyph.Has(at, 1)) return false;
        const std::int32_t delta = glyph.U8(at++);
        value += (pointFlags & sameFlag) != 0 ? delta : -delta;
      } else if ((pointFlags & sameFlag) == 0) {
        if (!glyph.Has(at, 2)) return false;
        value += glyph.S16(at);
        at += 2;
      }
      const auto kept = static_cast<std::int16_t>(value);
      outline.reach = std::max(outline.reach, std::abs(static_cast<double>(kept)));
    }
    return true;
  };
  if (!readCoordinates(kXIsByte, kXSameOrPositive) ||
      !readCoordinates(kYIsByte, kYSameOrPositive)) {
    return std::nullopt;
  }

  // A contour that starts off the curve makes the renderer look at the
  // point after it, which must exist.
  std::uint64_t nextStart = 0;
  std::uint64_t contour = 0;
  for (std::uint64_t i = 0; i < points; ++i) {
    if (i != nextStart) continue;
    if ((flags[i] & kOnCurve) == 0) {
      if (i + 1 >= points) return std::nullopt;
      if ((flags[i + 1] & kOnCurve) != 0) ++i;
    }
    if (contour >= contours) return std::nullopt;
    nextStart = 1 + std::uint64_t{glyph.U16(kContourEnds + 2 * contour)};
    ++contour;
  }
  return outline;
}

std::optional<Outline> CompositeOutline(const FontFaceTables& face, const FontTableView& glyph,
                                        int depth, Budget& budget) {
  Outline outline;
  std::uint64_t at = 10;
  bool more = true;
  while (more) {
    if (!glyph.Has(at, 4)) return std::nullopt;
    const std::uint16_t flags = glyph.U16(at);
    const std::uint16_t component = glyph.U16(at + 2);
    at += 4;
    // Components placed by matching points: the renderer cannot place them.
    if ((flags & kArgumentsAreOffsets) == 0) return std::nullopt;
    // x and y scale then skew, as the renderer reads them, and the offset.
    double matrix[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    if ((flags & kWordArguments) != 0) {
      if (!glyph.Has(at, 4)) return std::nullopt;
      matrix[4] = glyph.S16(at);
      matrix[5] = glyph.S16(at + 2);
      at += 4;
    } else {
      if (!glyph.Has(at, 2)) return std::nullopt;
      matrix[4] = static_cast<std::int8_t>(glyph.U8(at));
      matrix[5] = static_cast<std::int8_t>(glyph.U8(at + 1));
      at += 2;
    }
    const auto fixed = [&](std::uint64_t offset) { return glyph.S16(offset) / 16384.0; };
    if ((flags & kOneScale) != 0) {
      if (!glyph.Has(at, 2)) return std::nullopt;
      matrix[0] = matrix[3] = fixed(at);
      at += 2;
    } else if ((flags & kTwoScales) != 0) {
      if (!glyph.Has(at, 4)) return std::nullopt;
      matrix[0] = fixed(at);
      matrix[3] = fixed(at + 2);
      at += 4;
    } else if ((flags & kTwoByTwo) != 0) {
      if (!glyph.Has(at, 8)) return std::nullopt;
      for (int i = 0; i < 4; ++i) matrix[i] = fixed(at + 2 * static_cast<std::uint64_t>(i));
      at += 8;
    }
    if (++budget.components > kMaxComponents || depth >= kMaxComponentDepth) return std::nullopt;
    const std::optional<Outline> part = OutlineOf(face, component, depth + 1, budget);
    if (!part) return std::nullopt;
    if (part->hasPoints) {
      const double xScale = std::hypot(matrix[0], matrix[1]);
      const double yScale = std::hypot(matrix[2], matrix[3]);
      const double x = xScale * ((std::abs(matrix[0]) + std::abs(matrix[2])) * part->reach +
                                 std::abs(matrix[4]));
      const double y = yScale * ((std::abs(matrix[1]) + std::abs(matrix[3])) * part->reach +
                                 std::abs(matrix[5]));
      if (x > kMostCoordinate || y > kMostCoordinate) return std::nullopt;
      outline.hasPoints = true;
      outline.reach = std::max({outline.reach, x, y});
    }
    more = (flags & kMoreComponents) != 0;
  }
  return outline;
}

std::optional<Outline> OutlineOf(const FontFaceTables& face, int glyph, int depth, Budget& budget) {
  const std::optional<FontTableView> bytes = GlyphBytes(face, glyph);
  if (!bytes) return std::nullopt;
  if (bytes->empty()) return Outline{};
  const std::int16_t contours = bytes->S16(0);
  if (contours > 0) return SimpleOutline(*bytes, static_cast<std::uint64_t>(contours), budget);
  if (contours < 0) return CompositeOutline(face, *bytes, depth, budget);
  return Outline{};
}

}  // namespace

std::optional<int> GlyphOutlinePoints(const FontFaceTables& face, int glyph) {
  Budget budget;
  if (!OutlineOf(face, glyph, 0, budget)) return std::nullopt;
  return static_cast<int>(budget.points);
}

}  // namespace ts
