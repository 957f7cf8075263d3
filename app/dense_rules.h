// DenseRules: what a dense find-it diorama must be, checked on the figures of
// its levels (level_figures.h). The level checker applies them with
// --validate-levels --dense. Each rule gives its fault as a sentence, or
// nothing when the level keeps it; `index` counts the catalogue from 0.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/level_figures.h"

namespace ts {

// The smallest target a finger hits reliably, in device-independent pixels.
inline constexpr float kFingerDip = 48.0f;
// A dense scene hides its median target smaller than this at the widest view.
inline constexpr float kHiddenDip = 40.0f;

// Every target is kFingerDip across at some moment at the closest zoom.
std::optional<std::string> EveryTargetTappableClose(const LevelFigures& level);
// The median target is at most kHiddenDip across at the widest view.
std::optional<std::string> MedianTargetSmallFromAfar(const LevelFigures& level);
// At least half of the targets have two look-alikes or more.
std::optional<std::string> EnoughLookalikes(const LevelFigures& level);
// At least a third of the targets can be found during part of the timeline
// only; from the 4th level on at least one cannot be found where a level starts.
std::optional<std::string> EnoughTimedTargets(const LevelFigures& level, std::size_t index);
// 150 drawn objects, 300 from the 10th level on, 500 in the last ten.
std::optional<std::string> EnoughObjects(const LevelFigures& level, std::size_t index,
                                         std::size_t levelCount);
// 8 movers from the 10th level on.
std::optional<std::string> EnoughMovers(const LevelFigures& level, std::size_t index);
// A level is at least as hard as the mean of the (up to three) levels just
// before it; `before` holds their difficulties, nearest last.
std::optional<std::string> DifficultyKeepsUp(const LevelFigures& level,
                                             std::span<const double> before);

// Every fault of the rules above.
std::vector<std::string> DenseFaults(const LevelFigures& level, std::size_t index,
                                     std::size_t levelCount, std::span<const double> before);

}  // namespace ts
