// KeptScene: which opaque objects the lit pass keeps drawn from one frame to
// the next, and when.
//
// While the camera holds still (the player drags the time slider, or looks),
// most of a level stands still too. The lit pass then keeps what those
// objects show at each pixel (their colour, glow, facing and depth), drawn
// once, and lights that kept picture anew every frame in one full-screen
// pass, so that a light that changes with the time of day, and the moving
// casters' shadows, fall on it as on everything else; only the rest (what
// moves, what a timeline animates, what is see-through) is drawn object by
// object over it. Which objects are kept is KeptDraws' rule, colour and glow
// counting.
//
// While the camera moves, a kept picture would be drawn anew every frame at
// a cost above drawing everything as it is: every object is then drawn, and
// the first frame in which the camera is where it was the frame before draws
// the kept picture again.
//
// No OpenGL here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/gl/kept_draws.h"
#include "platform/math.h"

namespace ts {

class KeptScene {
 public:
  struct Plan {
    bool useKept = false;     // light the kept picture, then draw `rest` over it
    bool redrawKept = false;  // draw `kept` into the kept picture first
    std::vector<DrawItem> kept;
    std::vector<DrawItem> rest;  // in hierarchy order; every item when the kept picture is not used
  };

  // Whether the kept scene holds an object: an opaque one (see-through
  // objects blend over what is behind them in their order).
  static bool Holds(const DrawItem& item);

  // This frame's plan for `items` seen through `viewProjection` on a target
  // of `pixels`, with culling turned round or not. `out` is refilled,
  // keeping its storage.
  void PlanFrame(const std::vector<DrawItem>& items, const Mat4& viewProjection, ScreenSize pixels,
                 bool invertCulling, Plan& out);

 private:
  struct View {
    Mat4 viewProjection{0.0f};
    ScreenSize pixels{0, 0};
    bool invertCulling = false;
    bool operator==(const View& other) const {
      return viewProjection == other.viewProjection && pixels.width == other.pixels.width &&
             pixels.height == other.pixels.height && invertCulling == other.invertCulling;
    }
  };

  KeptDraws draws_{&Holds, KeptDraws::Looks::kCount};
  KeptDraws::Split split_;
  View lastFrame_;
  bool hasLastFrame_ = false;
  // What the kept picture shows: its draws' generation, through which view.
  bool drawn_ = false;
  std::uint64_t drawnGeneration_ = 0;
  View drawnView_;
};

}  // namespace ts
