// CheckFontFace: whether the tables of a font file's first face can be read
// by the glyph renderer (stb_truetype) without leaving the file.
//
// stb_truetype trusts every offset it finds. Before it sees a file, the
// tables it always reads (the directory, head, hhea, maxp, hmtx, cmap with the
// subtable it picks, loca and glyf) are checked here against their lengths,
// which the directory check keeps inside the file. Outlines are checked one
// glyph at a time when first drawn (glyph_outline_check.h); kerning tables
// that do not pass are left unused rather than refusing the font. Fonts with
// CFF outlines are refused: only TrueType outlines are drawn.
#pragma once

#include <cstddef>
#include <span>

#include "platform/ui/font_table_view.h"

namespace ts {

struct FontFaceTables {
  std::size_t faceOffset = 0;  // of the first face; 0 unless the file is a collection
  int glyphCount = 0;          // from maxp; every glyph index used is below it
  bool longLocations = false;  // loca holds 32-bit offsets (else 16-bit halves)
  FontTableView loca;
  FontTableView glyf;
  bool kernUsable = false;  // the table is there and every pair it lists lies inside it
  bool gposUsable = false;  // likewise for the pair adjustments of GPOS
};

// Throws std::runtime_error with the reason alone (the caller names the file).
FontFaceTables CheckFontFace(std::span<const unsigned char> file);

}  // namespace ts
