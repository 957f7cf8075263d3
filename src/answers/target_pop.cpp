/*
 * Makes a found target pulse once. Awake subscribes to targetFound, and Answer picks the object by
 * its step, checks that no timeline track drives its scale and chains two tweens, one up to the
 * peak and one back to the scale read beforehand.
 */
#include "answers/target_pop.h"

#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/timeline_player.h"
#include "platform/tween.h"
#include "profile/comfort.h"

namespace ts {

void TargetPop::Awake() {
  if (!game) {
    engine().log().Error("TargetPop on '" + gameObject().path() + "' has no game");
    return;
  }
  const Ref<TargetPop> self(*this);
  game->events.targetFound.Listen("TargetPop", [self](std::uint8_t step, Vec3) {
    if (TargetPop* pop = self.get()) pop->Answer(step);
  });
}

// Compares each scale track's target by identity, so a track on a parent or child of the target
// does not count. A level without a timeline gives false.
bool TargetPop::ScaleIsAnimated(const GameObject& level, const GameObject& target) {
  const auto* timeline = level.GetComponentInChildren<TimelinePlayer>(true);
  if (timeline == nullptr) return false;
  for (const TimelineTrack& track : timeline->tracks) {
    if (track.property == TrackProperty::kScale && track.target == &target) return true;
  }
  return false;
}

void TargetPop::Answer(std::uint8_t step) {
  // The last find hands the screen to the result panel, which is the answer then.
  if (!game || game->isPlayCovered() || !game->isPlaying || step == 0) return;
  if (ReducesMotion(engine())) return;  // the outline alone says which it was
  const LevelManager* level = game->currentLevel.get();
  // Steps count from 1, so a step equal to the list's size is still valid and means its last
  // entry.
  if (level == nullptr || step > level->findObjs.size()) return;
  GameObject* target = level->findObjs[step - 1u].get();
  if (target == nullptr || ScaleIsAnimated(level->gameObject(), *target)) return;
  Transform& shape = target->transform();
  // Read before the first tween starts, because both tweens are measured from it: a target at
  // scale 2 rises to 2.3 and returns to 2.
  const Vec3 rest = shape.localScale();
  Tweens& tweens = Tweens::Of(engine());
  const Ref<GameObject> popped(*target);
  tweens.ScaleTo(shape, rest * kPeak, kRiseSeconds)
      .SetEase(Ease::kOutQuad)
      .OnComplete([popped, rest] {
        // The object may have been destroyed during the rise, so it is looked up again before the
        // second tween is started.
        if (GameObject* object = popped.get()) {
          Tweens::Of(object->engine())
              .ScaleTo(object->transform(), rest, kSettleSeconds)
              .SetEase(Ease::kInOutQuad);
        }
      });
}

}  // namespace ts
