// LevelFigures: how hard a level is to play, measured through the game: how
// much it draws and moves, and for each target how it looks to a player who
// zooms and drags time, and a difficulty score from all of them.
#pragma once

#include <cstddef>
#include <vector>

namespace ts {

class GameSession;
class LevelManager;

struct TargetFigures {
  std::size_t lookalikes = 0;    // other placed objects of the same shape (shape_signature.h)
  double findable = 0.0;         // fraction of the sampled moments it can be tapped at
  bool findableAtStart = false;  // at the moment a level starts, without the slider
  float widestDip = 0.0f;        // its tap span at the widest view, at its best moment
  float closestDip = 0.0f;       // the same at the closest zoom, panned onto it
};

struct LevelFigures {
  std::size_t objects = 0;  // drawn meshes (placed_objects.h)
  std::size_t movers = 0;   // placed objects the timeline moves (placed_objects.h)
  std::vector<TargetFigures> targets;
  double difficulty = 0.0;
};

// Moments of the timeline the figures sample, the slider's 0..1 in equal steps.
inline constexpr int kFigureSampleSteps = 40;

float MedianWidestDip(const LevelFigures& level);

// Difficulty grows with each thing that makes a player search longer:
//   targets
//   × 48 / median widestDip           (a target half the size of a finger: twice as hard)
//   × (1 + mean lookalikes / 2)       (each look-alike to rule out adds half)
//   × (2 − mean findable)             (1 when always findable, towards 2 when seldom)
//   × log10(10 + objects)             (1 for an empty scene, 2 at 90 objects, 2.7 at 500)
// The median widestDip is taken as at least 1 dip.
double Difficulty(const LevelFigures& level);

// Measures the level that `session` has just built (GameSession::RebuildInto),
// moving its slider and camera; it is left at its widest view.
LevelFigures MeasureLevel(GameSession& session, LevelManager& level);

}  // namespace ts
