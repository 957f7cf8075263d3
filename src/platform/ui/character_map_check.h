// Checks of the character map (cmap) table as the glyph renderer reads it.
#pragma once

#include <string>

#include "platform/ui/font_table_view.h"

namespace ts {

// The subtable the renderer looks characters up in: like stb_truetype, the
// last Unicode one listed. Throws std::runtime_error with the reason when
// there is none, or when its encoding records or the subtable do not lie
// inside the table, or the subtable's format is one the renderer cannot read.
// Every lookup the renderer can make in a subtable that passes stays inside it.
void CheckCharacterMap(const FontTableView& cmap);

}  // namespace ts
