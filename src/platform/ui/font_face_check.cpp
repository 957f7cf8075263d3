/*
 * Checks a font file from the outside in, so that each step relies only on what an earlier one
 * established. CheckFontFace finds the first face and builds a TableDirectory, whose constructor
 * proves that every listed table lies inside the file. Counts and formats read from head, maxp and
 * hhea then decide how long hmtx and loca must be. A fault in these throws through Refuse, while
 * the kerning tables only set flags in the result.
 */
#include "platform/ui/font_face_check.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/ui/character_map_check.h"
#include "platform/ui/kerning_table_check.h"

namespace ts {
namespace {

[[noreturn]] void Refuse(const std::string& reason) {
  throw std::runtime_error(reason);
}

// The array size admits exactly four characters and the terminator, so a short tag keeps its
// trailing space, as in "CFF ". The characters are packed big-endian to match U32: "ttcf" becomes
// 0x74746366.
bool StartsWith(const FontTableView& view, const char (&tag)[5]) {
  return view.Has(0, 4) &&
         view.U32(0) == ((std::uint32_t{static_cast<unsigned char>(tag[0])} << 24) |
                         (std::uint32_t{static_cast<unsigned char>(tag[1])} << 16) |
                         (std::uint32_t{static_cast<unsigned char>(tag[2])} << 8) |
                         std::uint32_t{static_cast<unsigned char>(tag[3])});
}

// The offset of the collection's first face, or 0 for a single font.
std::size_t FirstFaceOffset(const FontTableView& file) {
  if (file.length() < 12) Refuse("too short to be a font");
  if (StartsWith(file, "ttcf")) {
    const std::uint32_t version = file.U32(4);
    if (version != 0x00010000 && version != 0x00020000) {
      Refuse("not a TrueType or OpenType font (unknown collection version)");
    }
    if (!file.Has(0, 16) || file.U32(8) == 0) Refuse("font collection without fonts");
    // Returned as found; the TableDirectory constructor checks that a directory fits at this
    // offset.
    return file.U32(12);
  }
  // "OTTO" is accepted here, so a CFF font can get as far as the glyf check, which names the
  // reason more exactly.
  const bool font = file.U32(0) == 0x00010000 || StartsWith(file, "true") ||
                    StartsWith(file, "OTTO") || StartsWith(file, "typ1") ||
                    file.U32(0) == 0x31000000;
  if (!font) Refuse("not a TrueType or OpenType font");
  return 0;
}

class TableDirectory {
 public:
  // Tables that are never read are checked too, which lets Find build a view without testing the
  // range again. With 10 tables, the records take 160 bytes after the 12-byte header.
  TableDirectory(std::span<const unsigned char> bytes, std::size_t face) : bytes_(bytes) {
    const FontTableView file(bytes, 0, bytes.size());
    if (!file.Has(face, 12)) Refuse("font table directory is cut off");
    records_ = file.From(face + 12);
    count_ = file.U16(face + 4);
    if (!records_.Has(0, 16 * std::uint64_t{count_})) Refuse("font table directory is cut off");
    for (std::uint64_t i = 0; i < count_; ++i) {
      const std::uint64_t start = records_.U32(16 * i + 8);
      const std::uint64_t length = records_.U32(16 * i + 12);
      if (!file.Has(start, length)) Refuse("font table lies outside the file");
    }
  }

  // Like the renderer: the first record with the tag, and a table at offset
  // 0 counts as none.
  FontTableView Find(const char (&tag)[5]) const {
    for (std::uint64_t i = 0; i < count_; ++i) {
      if (!StartsWith(records_.From(16 * i), tag)) continue;
      const std::uint32_t start = records_.U32(16 * i + 8);
      if (start == 0) return {};
      // Table offsets count from the start of the file, even for a face inside a collection, hence
      // the view over all of bytes_.
      return FontTableView(bytes_, start, records_.U32(16 * i + 12));
    }
    return {};
  }

  // A table of length zero counts as missing, even when leastLength is 0.
  FontTableView Required(const char (&tag)[5], std::size_t leastLength) const {
    FontTableView table = Find(tag);
    if (table.empty()) Refuse(std::string("no ") + tag + " table");
    if (table.length() < leastLength) Refuse(std::string(tag) + " table is cut off");
    return table;
  }

 private:
  std::span<const unsigned char> bytes_;
  FontTableView records_;
  std::uint16_t count_ = 0;
};

}  // namespace

// The views in the result borrow `bytes`, which must outlive them.
FontFaceTables CheckFontFace(std::span<const unsigned char> bytes) {
  FontFaceTables face;
  face.faceOffset = FirstFaceOffset(FontTableView(bytes, 0, bytes.size()));
  const TableDirectory tables(bytes, face.faceOffset);

  const FontTableView head = tables.Required("head", 54);
  // Outside this range the scale to pixels is absurd (or a division by zero).
  const std::uint16_t unitsPerEm = head.U16(18);
  if (unitsPerEm < 16 || unitsPerEm > 16384) {
    Refuse("units per em (" + std::to_string(unitsPerEm) + ") outside 16 to 16384");
  }
  const std::uint16_t locationFormat = head.U16(50);
  if (locationFormat > 1) Refuse("unknown glyph location format");
  face.longLocations = locationFormat == 1;

  const FontTableView maxp = tables.Required("maxp", 6);
  face.glyphCount = maxp.U16(4);
  if (face.glyphCount == 0) Refuse("the font has no glyphs");

  const FontTableView hhea = tables.Required("hhea", 36);
  // Advances for the first glyphs, then left side bearings for the rest;
  // the last advance stands for every glyph after it.
  const std::uint64_t advances = hhea.U16(34);
  if (advances == 0) Refuse("hhea table lists no advances");
  const std::uint64_t glyphs = static_cast<std::uint64_t>(face.glyphCount);
  // With 100 glyphs and 40 advances this is 160 + 120 = 280 bytes. The min keeps the subtraction
  // from wrapping when there are more advances than glyphs.
  const std::uint64_t metricsLength = 4 * advances + 2 * (glyphs - std::min(glyphs, advances));
  if (tables.Required("hmtx", 0).length() < metricsLength) Refuse("hmtx table is cut off");

  CheckCharacterMap(tables.Required("cmap", 4));

  face.glyf = tables.Find("glyf");
  // Tested before loca is required, so that a CFF font, which normally has neither table, is
  // refused for its outlines.
  if (face.glyf.empty()) {
    Refuse(tables.Find("CFF ").empty() ? "no glyph outlines (glyf table)"
                                       : "CFF outlines are not supported, only TrueType");
  }
  const std::uint64_t entrySize = face.longLocations ? 4 : 2;
  // One entry more than there are glyphs, since each glyph ends where the next entry begins: 100
  // glyphs need 202 bytes in the short format and 404 in the long.
  face.loca = tables.Required("loca", static_cast<std::size_t>((glyphs + 1) * entrySize));
  for (std::uint64_t i = 0; i <= glyphs; ++i) {
    // Short entries hold half the offset, so 300 means byte 600. An offset equal to the length is
    // allowed, as the last glyph may end there; whether a glyph's start and end are in order is
    // left to GlyphOutlinePoints.
    const std::uint64_t at = face.longLocations ? face.loca.U32(4 * i) : 2 * face.loca.U16(2 * i);
    if (at > face.glyf.length()) Refuse("loca entry " + std::to_string(i) + " lies past glyf");
  }

  face.kernUsable = KernTableUsable(tables.Find("kern"));
  face.gposUsable = PairAdjustmentsUsable(tables.Find("GPOS"));
  return face;
}

}  // namespace ts
