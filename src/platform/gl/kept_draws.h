// KeptDraws: which of a frame's draws the renderer may keep drawn from one
// frame to the next, in a picture of their own that it draws only when they
// change, with the rest drawn anew over it every frame.
//
// Most of a level stands still while a few things move. A draw is kept while
// it stays as it was when the kept picture was drawn. One that has ever
// moved, changed shape (or, when the looks count, colour or glow), or gone
// and come back is left out of every later kept picture, so that something
// that changes now and then does not make the renderer draw the kept picture
// again each time. A draw that a timeline animates is never kept at all: the
// timeline will move it (DrawItem::animated), and finding that out on its
// first move would cost a whole kept picture drawn again.
//
// The kept picture must be drawn again when a kept draw changes or goes, or
// when the caller's view changes; the caller may also draw the same kept
// draws through another view on its own time and then say so (Adopt).
//
// The renderer keeps two such sets: the shadow casters (kept_shadow_casters.h)
// and the opaque objects of the lit pass (the kept scene, kept_scene.h).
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

class KeptDraws {
 public:
  // Whether a draw belongs to the set at all (a shadow caster, an opaque object).
  using Filter = bool (*)(const DrawItem&);
  // Whether a change of colour or glow changes the kept picture (it does the
  // lit picture, not a depth map).
  enum class Looks { kIgnored, kCount };

  KeptDraws(Filter filter, Looks looks) : filter_(filter), looks_(looks) {}

  struct Split {
    // The kept picture must be drawn again, from `kept`.
    bool redrawKept = false;
    std::vector<const DrawItem*> kept;    // the kept picture's draws, every frame
    std::vector<const DrawItem*> moving;  // drawn every frame over the kept picture
    // The same moving draws as the frame before, each as it was: a picture
    // of them drawn then through the same view still holds.
    bool movingAsBefore = false;
  };

  // Sorts this frame's draws of the set among `items`, seen through `view`
  // (any matrix that says what the kept picture shows). `out` is refilled,
  // keeping its storage.
  void SplitFrame(const std::vector<DrawItem>& items, const Mat4& view, Split& out);

  // Which set of kept draws the kept picture holds: a new one each time the
  // picture must be drawn again.
  std::uint64_t generation() const { return generation_; }
  // The kept draws of `generation` are drawn through `view` now, and later
  // frames through it keep them. False (and nothing changes) when the kept
  // draws have changed since.
  bool Adopt(const Mat4& view, std::uint64_t generation);

 private:
  struct Draw {
    Mat4 model;
    MeshShape mesh;
    Vec4 color;
    Vec3 emission;
    bool changed = false;      // ever moved, changed, or went and came back
    std::uint64_t keptIn = 0;  // the kept picture's generation it is drawn in; 0: none
    std::uint64_t lastSeen = 0;
  };

  // Draws no longer seen for this many frames are forgotten.
  static constexpr std::uint64_t kForgetAfterFrames = 600;

  Draw DrawOf(const DrawItem& item) const;
  bool SameAs(const Draw& draw, const DrawItem& item) const;

  Filter filter_;
  Looks looks_;
  std::unordered_map<const MeshRenderer*, Draw> draws_;
  std::uint64_t frame_ = 0;
  std::uint64_t generation_ = 0;  // of the kept picture; 0 before the first
  std::size_t keptCount_ = 0;
  std::size_t lastMovingCount_ = 0;
  Mat4 keptView_{0.0f};
};

}  // namespace ts
