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
// again when the light's view changes or a kept caster changes or goes.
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
    std::vector<const DrawItem*> kept;    // filled only when redrawKept
    std::vector<const DrawItem*> moving;  // drawn every frame over the kept map
  };

  // Sorts this frame's casters (CastsShadow) among `items`, seen through
  // `lightViewProjection`. `out` is refilled, keeping its storage.
  void SplitFrame(const std::vector<DrawItem>& items, const Mat4& lightViewProjection, Split& out);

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
  Mat4 keptLightViewProjection_{0.0f};
};

}  // namespace ts
