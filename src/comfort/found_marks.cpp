/*
 * Every frame, brings marks_ up to the number of targets found, then projects each target to the
 * screen and moves its ring and check there. Entry i of marks_ belongs to target i of the level's
 * findObjs, so marks are only appended, until the levelReady event empties the list for the new
 * level. Switching the choice off hides the pictures but keeps them for the next time.
 */
#include "comfort/found_marks.h"

#include <algorithm>
#include <optional>

#include "answers/ui_piece.h"
#include "level/level_manager.h"
#include "level/target_on_screen.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "profile/comfort.h"

namespace ts {

void FoundMarks::Awake() {
  if (!game) {
    engine().log().Error("FoundMarks on '" + gameObject().path() + "' has no game");
    return;
  }
  const Ref<FoundMarks> self(*this);
  game->events.levelReady.Listen("FoundMarks", [self] {
    if (FoundMarks* marks = self.get()) marks->Clear();
  });
}

// Destroys the pictures before dropping the entries, since marks_ holds the references needed to
// reach them.
void FoundMarks::Clear() {
  for (const Mark& mark : marks_) {
    for (const Ref<RectTransform>& piece : {mark.ring, mark.check}) {
      if (piece) engine().Destroy(piece->gameObject());
    }
  }
  marks_.clear();
}

void FoundMarks::LateUpdate() {
  const Comfort* comfort = FindComfort(engine());
  const bool wanted = comfort != nullptr && comfort->strongMark;
  if (wanted) MarkFound();
  const auto* layer = gameObject().GetComponent<RectTransform>();
  const Canvas* canvas = CanvasOf(gameObject());
  // Place divides by the scale factor, so a canvas without a positive one hides the marks instead.
  const bool placeable = layer != nullptr && canvas != nullptr && canvas->scaleFactor() > 0.0f;
  const Camera* camera = wanted && !marks_.empty() ? MainCamera() : nullptr;
  for (Mark& mark : marks_) {
    if (wanted && placeable) {
      Place(mark, camera, canvas->scaleFactor(), *layer);
    } else {
      Show(mark.ring, false);
      Show(mark.check, false);
    }
  }
}

void FoundMarks::MarkFound() {
  if (!game || !game->currentLevel) return;
  const LevelManager& level = *game->currentLevel;
  // Bounded by the list, so a stepIndex past its end cannot index outside it. With 3 marks and 5
  // found, the loop adds marks for entries 3 and 4.
  const std::size_t found = std::min<std::size_t>(game->stepIndex, level.findObjs.size());
  while (marks_.size() < found) {
    GameObject* target = level.findObjs[marks_.size()].get();
    Image& ringPicture =
        AddUiPicture(gameObject(), kRingName, ring, Vec2(0.0f), Vec2(ringMinSize), ringColor);
    Image& checkPicture =
        AddUiPicture(gameObject(), kCheckName, check, Vec2(0.0f), Vec2(checkSize));
    marks_.push_back({Ref<GameObject>(target),
                      Ref<RectTransform>(ringPicture.gameObject().GetComponent<RectTransform>()),
                      Ref<RectTransform>(checkPicture.gameObject().GetComponent<RectTransform>())});
  }
}

const Camera* FoundMarks::MainCamera() {
  // Looking it up walks the scene; a dense level would pay for it every frame.
  const Camera* kept = camera_.get();
  if (kept != nullptr && kept->isActiveAndEnabled()) return kept;
  Camera* found = Camera::main(engine());
  camera_ = found;
  return found;
}

void FoundMarks::Place(Mark& mark, const Camera* camera, float scale, const RectTransform& layer) {
  const GameObject* target = mark.target.get();
  const std::optional<Rect> region = target != nullptr && camera != nullptr
                                         ? TargetOnScreen(*target, *camera, engine().screenSize())
                                         : std::nullopt;
  if (!region || !mark.ring || !mark.check) {
    Show(mark.ring, false);
    Show(mark.check, false);
    return;
  }
  // Pixels become canvas units. At scale 2, a region of 200 by 100 pixels is 100 by 50 units, and
  // the default margin makes the ring 100 + 2 * 28 = 156 across. One of 20 by 20 pixels would give
  // 66, so the minimum of 120 holds.
  const Vec2 size = region->size() / scale;
  const float across = std::max(std::max(size.x, size.y) + 2.0f * ringMargin, ringMinSize);
  const Vec2 centre = (region->center() - layer.screenRect().min) / scale;
  mark.ring->anchoredPosition = centre;
  mark.ring->sizeDelta = Vec2(across);
  // The check sits on the ring at its top right, where the ring's edge is.
  constexpr float kDiagonal = 0.7071f;
  mark.check->anchoredPosition = centre + Vec2(across * 0.5f * kDiagonal);
  mark.check->sizeDelta = Vec2(checkSize);
  Show(mark.ring, true);
  Show(mark.check, true);
}

void FoundMarks::Show(const Ref<RectTransform>& piece, bool shown) {
  // Touches the object only when its state differs, as this runs for each mark every frame.
  if (RectTransform* rect = piece.get();
      rect != nullptr && rect->gameObject().activeSelf() != shown) {
    rect->gameObject().SetActive(shown);
  }
}

}  // namespace ts
