/*
 * Reports a level's figures: the level's object goes out first, then its targets in order, each
 * passed to WriteLine as soon as it is built.
 */
#include "app/figures_report.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace ts {
namespace {

// Past these places the figures only show the sampling's noise.
double Rounded(double value, double places) {
  // With places 2, 0.4567 becomes 45.67, rounds to 46 and comes back as 0.46.
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

void WriteLine(std::FILE* out, const nlohmann::ordered_json& line) {
  // dump() without an indent puts no line breaks in its text, so one object stays on one line.
  std::fprintf(out, "%s\n", line.dump().c_str());
}

}  // namespace

void WriteFiguresReport(std::FILE* out, std::size_t index, const std::string& name,
                        const LevelFigures& figures) {
  WriteLine(out, {{"level", index},
                  {"name", name},
                  {"objects", figures.objects},
                  {"movers", figures.movers},
                  {"difficulty", Rounded(figures.difficulty, 2)}});
  for (std::size_t k = 0; k < figures.targets.size(); ++k) {
    const TargetFigures& target = figures.targets[k];
    WriteLine(out, {{"level", index},
                    {"target", k},
                    {"lookalikes", target.lookalikes},
                    {"findable", Rounded(target.findable, 3)},
                    {"widestDip", Rounded(target.widestDip, 1)},
                    {"closestDip", Rounded(target.closestDip, 1)}});
  }
}

}  // namespace ts
