/*
 * Compares a level's measured figures with fixed limits and words each miss as a sentence that
 * gives the measured value and the one needed. The rules keep no state and do not depend on one
 * another, so each can be called alone. DenseFaults runs them all and gathers every fault instead
 * of stopping at the first. Some limits depend on the level's place in the catalogue, which the
 * caller passes in.
 */
#include "app/dense_rules.h"

#include <algorithm>
#include <numeric>

namespace ts {
namespace {

// Cuts off the fraction instead of rounding, so a target of 47.9 dip is reported as 47 and not as
// the 48 it missed.
std::string Whole(double value) {
  return std::to_string(static_cast<long long>(value));
}

// The catalogue's levels grow denser in three stages.
std::size_t ObjectsWanted(std::size_t index, std::size_t levelCount) {
  // The last ten are tested first and win over the other stages: of 30 levels, indexes 0 to 8 need
  // 150, 9 to 19 need 300 and 20 to 29 need 500. The size test also keeps the unsigned subtraction
  // from wrapping in a short catalogue.
  if (levelCount >= 10 && index >= levelCount - 10) return 500;
  if (index >= 9) return 300;
  return 150;
}

}  // namespace

std::optional<std::string> EveryTargetTappableClose(const LevelFigures& level) {
  // Stops at the first target that is too small, so one fault may stand for several. Targets are
  // numbered from 0.
  for (std::size_t k = 0; k < level.targets.size(); ++k) {
    const float dip = level.targets[k].closestDip;
    if (dip < kFingerDip) {
      return "target " + std::to_string(k) + " is at most " + Whole(dip) +
             " dip across at the closest zoom (48 needed)";
    }
  }
  return std::nullopt;
}

std::optional<std::string> MedianTargetSmallFromAfar(const LevelFigures& level) {
  const float median = MedianWidestDip(level);
  if (median <= kHiddenDip) return std::nullopt;
  return "the median target is " + Whole(median) +
         " dip across at the widest view (at most 40 for a dense scene)";
}

std::optional<std::string> EnoughLookalikes(const LevelFigures& level) {
  const auto alike = std::count_if(level.targets.begin(), level.targets.end(),
                                   [](const TargetFigures& t) { return t.lookalikes >= 2; });
  // Doubling the count avoids the rounding of an integer division: 3 of 7 gives 6 and fails, 4 of
  // 7 gives 8 and passes.
  if (static_cast<std::size_t>(alike) * 2 >= level.targets.size()) return std::nullopt;
  return std::to_string(alike) + " of " + std::to_string(level.targets.size()) +
         " targets have two look-alikes or more (half needed)";
}

std::optional<std::string> EnoughTimedTargets(const LevelFigures& level, std::size_t index) {
  const auto timed = std::count_if(level.targets.begin(), level.targets.end(),
                                   [](const TargetFigures& t) { return t.findable < 1.0; });
  // The same for a third: 3 of 10 gives 9 and fails, 4 of 10 passes.
  if (static_cast<std::size_t>(timed) * 3 < level.targets.size()) {
    return std::to_string(timed) + " of " + std::to_string(level.targets.size()) +
           " targets are findable during part of the timeline only (a third needed)";
  }
  const bool needsSlider = std::any_of(level.targets.begin(), level.targets.end(),
                                       [](const TargetFigures& t) { return !t.findableAtStart; });
  if (index >= 3 && !needsSlider) {
    return "every target is findable where the level starts: none needs the slider";
  }
  return std::nullopt;
}

std::optional<std::string> EnoughObjects(const LevelFigures& level, std::size_t index,
                                         std::size_t levelCount) {
  const std::size_t wanted = ObjectsWanted(index, levelCount);
  if (level.objects >= wanted) return std::nullopt;
  return "draws " + std::to_string(level.objects) + " objects (" + std::to_string(wanted) +
         " needed)";
}

std::optional<std::string> EnoughMovers(const LevelFigures& level, std::size_t index) {
  if (index < 9 || level.movers >= 8) return std::nullopt;
  return "has " + std::to_string(level.movers) + " movers (8 needed)";
}

std::optional<std::string> DifficultyKeepsUp(const LevelFigures& level,
                                             std::span<const double> before) {
  // The first level has nothing to be compared with, and the mean below would divide by zero.
  if (before.empty()) return std::nullopt;
  const double mean =
      std::accumulate(before.begin(), before.end(), 0.0) / static_cast<double>(before.size());
  if (level.difficulty >= mean) return std::nullopt;
  return "difficulty " + std::to_string(level.difficulty) + " is below " + std::to_string(mean) +
         ", the mean of the " + std::to_string(before.size()) + " levels before it";
}

std::vector<std::string> DenseFaults(const LevelFigures& level, std::size_t index,
                                     std::size_t levelCount, std::span<const double> before) {
  std::vector<std::string> faults;
  // The braced list is complete before the loop starts, so the faults come out in the order
  // written here. Its elements are const; the loop takes copies, which can then be moved from.
  for (std::optional<std::string> fault :
       {EveryTargetTappableClose(level), MedianTargetSmallFromAfar(level), EnoughLookalikes(level),
        EnoughTimedTargets(level, index), EnoughObjects(level, index, levelCount),
        EnoughMovers(level, index), DifficultyKeepsUp(level, before)}) {
    if (fault) faults.push_back(std::move(*fault));
  }
  return faults;
}

}  // namespace ts
