/*
 * Sorts a frame's draws into those a kept picture holds and those drawn anew, by comparing each
 * with the record stored under its renderer. SplitFrame's first pass updates the records and finds
 * out whether the kept picture still holds; if not, a new generation starts, and a second pass
 * fills the lists. Each call counts as one frame, and a renderer should come once in it, since a
 * repeat would look like a draw that had been away.
 */
#include "platform/gl/kept_draws.h"

namespace ts {

KeptDraws::Draw KeptDraws::DrawOf(const DrawItem& item) const {
  const MeshRenderer& renderer = *item.renderer;
  return Draw{item.model, renderer.mesh, renderer.color, renderer.emission, item.animated};
}

bool KeptDraws::SameAs(const Draw& draw, const DrawItem& item) const {
  const MeshRenderer& renderer = *item.renderer;
  if (draw.model != item.model || draw.mesh != renderer.mesh) return false;
  return looks_ == Looks::kIgnored ||
         (draw.color == renderer.color && draw.emission == renderer.emission);
}

void KeptDraws::SplitFrame(const std::vector<DrawItem>& items, const Mat4& view, Split& out) {
  out.redrawKept = false;
  out.kept.clear();
  out.moving.clear();
  ++frame_;
  bool keptHolds = generation_ != 0 && view == keptView_;
  std::size_t keptSeen = 0;
  bool anyChanged = false;
  for (const DrawItem& item : items) {
    if (!filter_(item)) continue;
    auto [at, isNew] = draws_.try_emplace(item.renderer, DrawOf(item));
    Draw& draw = at->second;
    anyChanged = anyChanged || isNew;
    if (!isNew) {
      // Last seen in frame 7 and now in frame 9: 7 + 1 is not 9, so it counts as changed even if
      // it looks the same.
      const bool wasAway = draw.lastSeen + 1 != frame_;
      if (wasAway || !SameAs(draw, item)) {
        anyChanged = true;
        // DrawOf starts a record with keptIn 0; the old value is carried over so that the test
        // below still sees that a draw of the current picture has changed.
        const std::uint64_t keptIn = draw.keptIn;
        draw = DrawOf(item);
        draw.keptIn = keptIn;
        draw.changed = true;
      }
    }
    draw.changed = draw.changed || item.animated;
    draw.lastSeen = frame_;
    if (draw.keptIn == generation_ && generation_ != 0) {
      if (draw.changed) {
        keptHolds = false;
      } else {
        ++keptSeen;
      }
    }
  }
  // Fewer kept draws than were drawn: one has gone (or left the set).
  if (keptSeen != keptCount_) keptHolds = false;

  if (!keptHolds) {
    ++generation_;
    keptCount_ = 0;
    keptView_ = view;
    out.redrawKept = true;
    for (auto at = draws_.begin(); at != draws_.end();) {
      // Draws of this frame have an age of 0 and survive, which the at() in the next loop relies
      // on.
      if (frame_ - at->second.lastSeen > kForgetAfterFrames) {
        at = draws_.erase(at);
      } else {
        ++at;
      }
    }
  }
  for (const DrawItem& item : items) {
    if (!filter_(item)) continue;
    Draw& draw = draws_.at(item.renderer);
    if (out.redrawKept && !draw.changed) {
      draw.keptIn = generation_;
      ++keptCount_;
    }
    if (draw.keptIn == generation_) {
      out.kept.push_back(&item);
    } else {
      out.moving.push_back(&item);
    }
  }
  out.movingAsBefore = !out.redrawKept && !anyChanged && out.moving.size() == lastMovingCount_;
  lastMovingCount_ = out.moving.size();
}

bool KeptDraws::Adopt(const Mat4& view, std::uint64_t generation) {
  if (generation != generation_ || generation == 0) return false;
  keptView_ = view;
  return true;
}

}  // namespace ts
