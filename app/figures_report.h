// FiguresReport: the figures of a level (level_figures.h) as JSON lines, one
// for the level and one for each of its targets, for --validate-levels --report.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "app/level_figures.h"

namespace ts {

void WriteFiguresReport(std::FILE* out, std::size_t index, const std::string& name,
                        const LevelFigures& figures);

}  // namespace ts
