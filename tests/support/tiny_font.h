// TinyFont: a TrueType font of three glyphs, made in the test so that it can
// be damaged one field at a time.
//
// Glyph 0 is empty; glyph 1 ("A") is a square of 600 by 700 units on an em
// of 1000; glyph 2 ("B") is a composite placing glyph 1 50 units to the
// right. The character map is format 4 on the Windows Unicode platform; A
// then B is kerned by -100 units in kern and by -200 in GPOS (which the
// renderer prefers). Offsets of fields a test changes are named below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ts::testing {

using FontBytes = std::vector<unsigned char>;

inline void Put16(FontBytes& bytes, std::size_t at, std::uint32_t value) {
  bytes.at(at) = static_cast<unsigned char>(value >> 8);
  bytes.at(at + 1) = static_cast<unsigned char>(value);
}

inline void Put32(FontBytes& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, value >> 16);
  Put16(bytes, at + 2, value & 0xFFFF);
}

struct TinyFont {
  // head
  static constexpr std::size_t kUnitsPerEm = 18;
  static constexpr std::size_t kLocationFormat = 50;
  // hhea
  static constexpr std::size_t kAdvanceCount = 34;
  // maxp
  static constexpr std::size_t kGlyphCount = 4;
  // cmap: the encoding record's subtable offset, then fields of the subtable
  static constexpr std::size_t kSubtableOffset = 8;
  static constexpr std::size_t kSubtable = 12;
  static constexpr std::size_t kRangeShift = kSubtable + 12;
  static constexpr std::size_t kFirstDelta = kSubtable + 24;
  static constexpr std::size_t kFirstRangeOffset = kSubtable + 28;
  // glyf: where each glyph starts, and the fields of a glyph
  static constexpr std::size_t kSquare = 0;
  static constexpr std::size_t kComposite = 36;
  static constexpr std::size_t kContourCount = 0;
  static constexpr std::size_t kBoxXMin = 2;
  static constexpr std::size_t kBoxYMax = 8;
  static constexpr std::size_t kFirstContourEnd = 10;
  static constexpr std::size_t kSquareFlags = 14;  // four flag bytes
  static constexpr std::size_t kComponentFlags = 10;
  static constexpr std::size_t kComponentGlyph = 12;
  // kern
  static constexpr std::size_t kPairCount = 10;
  // GPOS: the one pair set of its one pair adjustment
  static constexpr std::size_t kPairSetCount = 40;

  TinyFont() {
    FontBytes& head = tables["head"];
    head.assign(54, 0);
    Put32(head, 0, 0x00010000);
    Put32(head, 12, 0x5F0F3CF5);
    Put16(head, kUnitsPerEm, 1000);
    Put16(head, 40, 650);  // xMax
    Put16(head, 42, 700);  // yMax
    Put16(head, kLocationFormat, 1);

    FontBytes& hhea = tables["hhea"];
    hhea.assign(36, 0);
    Put32(hhea, 0, 0x00010000);
    Put16(hhea, 4, 800);
    Put16(hhea, 6, static_cast<std::uint16_t>(-200));
    Put16(hhea, kAdvanceCount, 3);

    FontBytes& maxp = tables["maxp"];
    maxp.assign(6, 0);
    Put32(maxp, 0, 0x00005000);
    Put16(maxp, kGlyphCount, 3);

    FontBytes& hmtx = tables["hmtx"];
    hmtx.assign(12, 0);
    for (std::size_t glyph = 0; glyph < 3; ++glyph) Put16(hmtx, 4 * glyph, 700);

    // Segments 'A'-'B' (glyphs 1 and 2) and the closing 0xFFFF.
    FontBytes& cmap = tables["cmap"];
    cmap.assign(kSubtable + 32, 0);
    Put16(cmap, 2, 1);
    Put16(cmap, 4, 3);
    Put16(cmap, 6, 1);
    Put32(cmap, kSubtableOffset, kSubtable);
    Put16(cmap, kSubtable, 4);
    Put16(cmap, kSubtable + 2, 32);
    Put16(cmap, kSubtable + 6, 4);  // two segments
    Put16(cmap, kSubtable + 8, 4);
    Put16(cmap, kSubtable + 10, 1);
    Put16(cmap, kSubtable + 12, 0);
    Put16(cmap, kSubtable + 14, 'B');
    Put16(cmap, kSubtable + 16, 0xFFFF);
    Put16(cmap, kSubtable + 20, 'A');
    Put16(cmap, kSubtable + 22, 0xFFFF);
    Put16(cmap, kFirstDelta, static_cast<std::uint16_t>(1 - 'A'));
    Put16(cmap, kFirstDelta + 2, 1);

    FontBytes& glyf = tables["glyf"];
    glyf.assign(kComposite + 18, 0);
    // The square: one contour of four points on the curve.
    Put16(glyf, kSquare + kContourCount, 1);
    Put16(glyf, kSquare + 6, 600);
    Put16(glyf, kSquare + kBoxYMax, 700);
    Put16(glyf, kSquare + kFirstContourEnd, 3);
    Put16(glyf, kSquare + 12, 0);  // no instructions
    for (std::size_t i = 0; i < 4; ++i) glyf[kSquare + kSquareFlags + i] = 1;
    const int xs[] = {0, 0, 600, 0};
    const int ys[] = {0, 700, 0, -700};
    for (std::size_t i = 0; i < 4; ++i) {
      Put16(glyf, kSquare + 18 + 2 * i, static_cast<std::uint16_t>(xs[i]));
      Put16(glyf, kSquare + 26 + 2 * i, static_cast<std::uint16_t>(ys[i]));
    }
    // The composite: glyph 1 moved by (50, 0), offsets as words.
    Put16(glyf, kComposite + kContourCount, 0xFFFF);
    Put16(glyf, kComposite + kBoxXMin, 50);
    Put16(glyf, kComposite + 6, 650);
    Put16(glyf, kComposite + kBoxYMax, 700);
    Put16(glyf, kComposite + kComponentFlags, 0x0003);
    Put16(glyf, kComposite + kComponentGlyph, 1);
    Put16(glyf, kComposite + 14, 50);

    FontBytes& loca = tables["loca"];
    loca.assign(16, 0);
    Put32(loca, 4, kSquare);
    Put32(loca, 8, kComposite);
    Put32(loca, 12, static_cast<std::uint32_t>(glyf.size()));

    FontBytes& kern = tables["kern"];
    kern.assign(24, 0);
    Put16(kern, 2, 1);
    Put16(kern, 6, 20);
    Put16(kern, 8, 1);
    Put16(kern, kPairCount, 1);
    Put16(kern, 18, 1);
    Put16(kern, 20, 2);
    Put16(kern, 22, static_cast<std::uint16_t>(-100));

    // Header, lookup list (at 10), lookup (14), pair subtable of format 1
    // (22), coverage of glyph 1 (34), its pair set (40): glyph 2, -200.
    FontBytes& gpos = tables["GPOS"];
    gpos.assign(46, 0);
    Put16(gpos, 0, 1);
    Put16(gpos, 8, 10);
    Put16(gpos, 10, 1);
    Put16(gpos, 12, 4);
    Put16(gpos, 14, 2);
    Put16(gpos, 18, 1);
    Put16(gpos, 20, 8);
    Put16(gpos, 22, 1);
    Put16(gpos, 24, 12);
    Put16(gpos, 26, 4);
    Put16(gpos, 30, 1);
    Put16(gpos, 32, 18);
    Put16(gpos, 34, 1);
    Put16(gpos, 36, 1);
    Put16(gpos, 38, 1);
    Put16(gpos, kPairSetCount, 1);
    Put16(gpos, 42, 2);
    Put16(gpos, 44, static_cast<std::uint16_t>(-200));
  }

  // The location of a glyph in glyf, as loca gives it.
  void SetLocation(std::size_t glyph, std::uint32_t offset) {
    Put32(tables["loca"], 4 * glyph, offset);
  }

  // The file: the directory (tables in tag order), then the tables, each
  // starting on four bytes. Table offsets count from `base`, where the font
  // will stand in a collection.
  FontBytes Bytes(std::size_t base = 0) const {
    FontBytes file(12 + 16 * tables.size(), 0);
    Put32(file, 0, 0x00010000);
    Put16(file, 4, static_cast<std::uint32_t>(tables.size()));
    std::size_t record = 12;
    for (const auto& [tag, table] : tables) {
      while (file.size() % 4 != 0) file.push_back(0);
      for (std::size_t i = 0; i < 4; ++i) file[record + i] = static_cast<unsigned char>(tag[i]);
      Put32(file, record + 8, static_cast<std::uint32_t>(base + file.size()));
      Put32(file, record + 12, static_cast<std::uint32_t>(table.size()));
      file.insert(file.end(), table.begin(), table.end());
      record += 16;
    }
    return file;
  }

  // A collection (.ttc) of this one font.
  FontBytes CollectionBytes() const {
    constexpr std::size_t kHeader = 16;
    FontBytes file(kHeader, 0);
    file[0] = 't';
    file[1] = 't';
    file[2] = 'c';
    file[3] = 'f';
    Put32(file, 4, 0x00010000);
    Put32(file, 8, 1);
    Put32(file, 12, kHeader);
    const FontBytes font = Bytes(kHeader);
    file.insert(file.end(), font.begin(), font.end());
    return file;
  }

  // The offset in Bytes() of the directory record for `tag`.
  std::size_t RecordOf(const std::string& tag) const {
    std::size_t record = 12;
    for (const auto& entry : tables) {
      if (entry.first == tag) return record;
      record += 16;
    }
    return 0;
  }

  std::map<std::string, FontBytes> tables;
};

}  // namespace ts::testing
