/*
 * Answers each find with a chime and a picture that flies into the progress row. Awake subscribes
 * to the game's targetFound event, and Answer measures both ends of the path in the layer's own
 * units, adds a temporary picture and moves it with one tween. The row is told to hold its square
 * back when the flight starts and to tick it when the flight ends, after which the temporary
 * picture is destroyed.
 */
#include "answers/find_flight.h"

#include "answers/ui_piece.h"
#include "level/level_manager.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "profile/comfort.h"

namespace ts {

void FindFlight::Awake() {
  if (!game) {
    engine().log().Error("FindFlight on '" + gameObject().path() + "' has no game");
    return;
  }
  // The listener holds a Ref, not a bare pointer, and looks it up again at each event, so an event
  // that outlives the component does nothing.
  const Ref<FindFlight> self(*this);
  game->events.targetFound.Listen("FindFlight", [self](std::uint8_t step, Vec3) {
    if (FindFlight* flight = self.get()) flight->Answer(step);
  });
}

void FindFlight::Answer(std::uint8_t step) {
  if (!game || game->isPlayCovered() || step == 0) return;
  if (sounds) sounds->PlayFind();
  // The last find hands the screen to the result panel: nothing to fly over.
  if (!isActiveAndEnabled()) return;
  const LevelManager* level = game->currentLevel.get();
  const auto* layer = gameObject().GetComponent<RectTransform>();
  // Steps count from 1 and squares from 0: the third find, step 3, lands in square 2. Step 0 was
  // turned away above, so the subtraction cannot wrap.
  const std::size_t index = step - 1u;
  const RectTransform* from = sample.get();
  const RectTransform* to = row ? row->SquareOf(index) : nullptr;
  if (level == nullptr || layer == nullptr || from == nullptr || to == nullptr ||
      index >= level->samples.size()) {
    return;
  }
  if (ReducesMotion(engine())) {
    row->Land(index);  // nothing flies: the picture is in its square at once
    return;
  }
  const Vec2 start = LayerPointOf(*layer, *from);
  const Vec2 end = LayerPointOf(*layer, *to);
  const Vec2 startSize = from->canvasRect().size();
  const Vec2 endSize = to->canvasRect().size();
  Image& flyer = AddUiPicture(gameObject(), kFlyerName, level->samples[index], start, startSize);
  // The row redraws from the game's step here, so the square ends up unticked whichever of the two
  // targetFound listeners ran first.
  row->AwaitLanding(index);
  const Ref<ProgressRow> target(row);
  const Ref<RectTransform> shape(*flyer.gameObject().GetComponent<RectTransform>());
  const Ref<GameObject> piece(flyer.gameObject());
  // One tween of the flight's progress, eased out: it leaves fast and settles
  // into the square.
  Tweens::Of(engine())
      .To(
          shape, [] { return 0.0f; },
          [shape, start, end, startSize, endSize](float along) {
            shape->anchoredPosition = glm::mix(start, end, along);
            shape->sizeDelta = glm::mix(startSize, endSize, along);
          },
          1.0f, kSeconds)
      .SetEase(Ease::kOutCubic)
      .OnComplete([piece, target, index] {
        // If the row was rebuilt during the flight it has forgotten this index and Land changes
        // nothing; the flying picture is still removed.
        if (ProgressRow* into = target.get()) into->Land(index);
        if (GameObject* landed = piece.get()) landed->engine().Destroy(*landed);
      });
}

}  // namespace ts
