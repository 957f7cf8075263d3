// Checks of the kerning tables (kern, and the pair adjustments of GPOS) as
// the glyph renderer reads them: true when every read of every lookup the
// renderer can make stays inside the table, and GPOS holds no more lookups
// than the renderer can walk for each pair without stalling. A table that
// fails is left unused.
#pragma once

#include "platform/ui/font_table_view.h"

namespace ts {

bool KernTableUsable(const FontTableView& kern);
bool PairAdjustmentsUsable(const FontTableView& gpos);

}  // namespace ts
