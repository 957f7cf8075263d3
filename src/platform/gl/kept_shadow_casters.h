// KeptShadowCasters: which shadow casters the renderer may keep drawn in a
// shadow map of their own from one frame to the next.
//
// Most of a level stands still while a few things move: its depth as the
// light sees it is the same every frame. The renderer keeps it in a second
// depth map, copies that into the frame's shadow map and draws only the
// other casters over it; the nearest depth wins either way, so the map is
// the same as when every caster is drawn anew.
//
// A caster is kept while it stays as it was when the kept map was drawn. One
// that has ever moved, changed shape, or gone and come back is left out of
// every later kept map, so that something that moves now and then does not
// make the renderer redraw the kept map each time. The kept map is drawn
// again when the light's view changes or a kept caster changes or goes; the
// renderer may also draw the same kept casters through another light view on
// its own time and then say so (Adopt), so that a turning sun does not redraw
// the whole map in one frame (KeptMapRebuild).
//
// No OpenGL here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gl/draw_batches.h"
#include "platform/math.h"

namespace ts {

class KeptShadowCasters {
 public:
  struct Split {
    // The kept map must be drawn again, from `kept`.
    bool redrawKept = false;
    std::vector<const DrawItem*> kept;    // the kept map's casters, every frame
    std::vector<const DrawItem*> moving;  // drawn every frame over the kept map
    // The same moving casters as the frame before, each where it was: a
    // shadow map drawn then through the same light view still holds.
    bool movingAsBefore = false;
  };

  // Sorts this frame's casters (CastsShadow) among `items`, seen through
  // `lightViewProjection`. `out` is refilled, keeping its storage.
  void SplitFrame(const std::vector<DrawItem>& items, const Mat4& lightViewProjection, Split& out);

  // Which set of kept casters the kept map holds: a new one each time the
  // map must be drawn again.
  std::uint64_t generation() const { return generation_; }
  // The kept casters of `generation` are drawn through `lightViewProjection`
  // now, and later frames through it keep them. False (and nothing changes)
  // when the kept casters have changed since.
  bool Adopt(const Mat4& lightViewProjection, std::uint64_t generation);

 private:
  struct Caster {
    Mat4 model;
    MeshShape mesh;
    bool changed = false;      // ever moved, changed shape, or went and came back
    std::uint64_t keptIn = 0;  // the kept map's generation it is drawn in; 0: none
    std::uint64_t lastSeen = 0;
  };

  // Draws no longer seen for this many frames are forgotten.
  static constexpr std::uint64_t kForgetAfterFrames = 600;

  std::unordered_map<const MeshRenderer*, Caster> casters_;
  std::uint64_t frame_ = 0;
  std::uint64_t generation_ = 0;  // of the kept map; 0 before the first
  std::size_t keptCount_ = 0;
  std::size_t lastMovingCount_ = 0;
  Mat4 keptLightViewProjection_{0.0f};
};

}  // namespace ts
