/*
 * Divides a frame's shadow casters between a kept depth map and those drawn over it, judging each
 * by its model matrix and mesh. The first pass refreshes the stored records and tests whether the
 * map holds; the second fills the lists, and must filter as the first did because it looks records
 * up without adding them.
 */
#include "platform/gl/kept_shadow_casters.h"

namespace ts {

void KeptShadowCasters::SplitFrame(const std::vector<DrawItem>& items,
                                   const Mat4& lightViewProjection, Split& out) {
  out.redrawKept = false;
  out.kept.clear();
  out.moving.clear();
  ++frame_;
  bool keptMapHolds = generation_ != 0 && lightViewProjection == keptLightViewProjection_;
  std::size_t keptSeen = 0;
  bool anyChanged = false;
  for (const DrawItem& item : items) {
    if (!CastsShadow(item)) continue;
    auto [at, isNew] = casters_.try_emplace(item.renderer, Caster{item.model, item.renderer->mesh});
    Caster& caster = at->second;
    anyChanged = anyChanged || isNew;
    if (!isNew) {
      const bool wasAway = caster.lastSeen + 1 != frame_;
      if (wasAway || caster.model != item.model || caster.mesh != item.renderer->mesh) {
        anyChanged = true;
        // Nothing clears this flag while the record lives, so a caster that moved once stays out
        // of later maps until it has been forgotten.
        caster.changed = true;
        caster.model = item.model;
        caster.mesh = item.renderer->mesh;
      }
    }
    caster.lastSeen = frame_;
    if (caster.keptIn == generation_ && generation_ != 0) {
      if (caster.changed) {
        keptMapHolds = false;
      } else {
        ++keptSeen;
      }
    }
  }
  // Fewer kept casters than were drawn: one has gone (or stopped casting).
  if (keptSeen != keptCount_) keptMapHolds = false;

  if (!keptMapHolds) {
    ++generation_;
    keptCount_ = 0;
    keptLightViewProjection_ = lightViewProjection;
    out.redrawKept = true;
    for (auto at = casters_.begin(); at != casters_.end();) {
      if (frame_ - at->second.lastSeen > kForgetAfterFrames) {
        at = casters_.erase(at);
      } else {
        ++at;
      }
    }
  }
  for (const DrawItem& item : items) {
    if (!CastsShadow(item)) continue;
    Caster& caster = casters_.at(item.renderer);
    // When the generation goes from 4 to 5, an unchanged caster takes 5 and is kept, while a
    // changed one still has an older number and lands in moving.
    if (out.redrawKept && !caster.changed) {
      caster.keptIn = generation_;
      ++keptCount_;
    }
    if (caster.keptIn == generation_) {
      out.kept.push_back(&item);
    } else {
      out.moving.push_back(&item);
    }
  }
  // With no caster new, changed or returned, the moving set can only shrink, so an equal count
  // means the same set.
  out.movingAsBefore = !out.redrawKept && !anyChanged && out.moving.size() == lastMovingCount_;
  lastMovingCount_ = out.moving.size();
}

// A map drawn for generation 4 is refused once the set has moved on to 5.
bool KeptShadowCasters::Adopt(const Mat4& lightViewProjection, std::uint64_t generation) {
  if (generation != generation_ || generation == 0) return false;
  keptLightViewProjection_ = lightViewProjection;
  return true;
}

}  // namespace ts
