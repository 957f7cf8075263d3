#include "platform/gl/kept_scene.h"

namespace ts {

bool KeptScene::Holds(const DrawItem& item) {
  return item.renderer->color.a >= 1.0f;
}

void KeptScene::PlanFrame(const std::vector<DrawItem>& items, const Mat4& viewProjection,
                          ScreenSize pixels, bool invertCulling, Plan& out) {
  out.kept.clear();
  out.rest.clear();
  const View view{viewProjection, pixels, invertCulling};
  const bool holdsStill = hasLastFrame_ && view == lastFrame_;
  lastFrame_ = view;
  hasLastFrame_ = true;
  // The view is what the kept picture shows, so a moved camera starts a new
  // set of kept draws too; they are sorted every frame either way, so that an
  // object that moves while the camera does is known to move.
  draws_.SplitFrame(items, viewProjection, split_);
  out.useKept = holdsStill && pixels.width > 0 && pixels.height > 0;
  if (!out.useKept) {
    out.redrawKept = false;
    out.rest = items;
    return;
  }
  out.redrawKept = !drawn_ || split_.redrawKept || drawnGeneration_ != draws_.generation() ||
                   !(drawnView_ == view);
  drawn_ = true;
  drawnGeneration_ = draws_.generation();
  drawnView_ = view;
  // Kept or not, in the items' own order: the rest keeps hierarchy order.
  std::size_t next = 0;
  const auto& kept = split_.kept;
  for (const DrawItem& item : items) {
    if (next < kept.size() && kept[next] == &item) {
      out.kept.push_back(item);
      ++next;
    } else {
      out.rest.push_back(item);
    }
  }
}

}  // namespace ts
