#include "answers/missed_tap_ring.h"

#include "answers/ui_piece.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui/rect_transform.h"
#include "profile/comfort.h"

namespace ts {

void MissedTapRing::Awake() {
  if (!game) {
    engine().log().Error("MissedTapRing on '" + gameObject().path() + "' has no game");
    return;
  }
  const Ref<MissedTapRing> self(*this);
  game->events.tapMissed.Listen("MissedTapRing", [self](Vec3 screenPoint) {
    if (MissedTapRing* answer = self.get()) answer->Answer(screenPoint);
  });
}

void MissedTapRing::Answer(Vec3 screenPoint) {
  if (!isActiveAndEnabled() || !game || game->isPlayCovered()) return;
  const auto* layer = gameObject().GetComponent<RectTransform>();
  if (layer == nullptr) return;
  Image& image = AddUiPicture(gameObject(), kRingName, ring,
                              LayerPointOf(*layer, Vec2(screenPoint)), Vec2(size), color);
  Transform& shape = image.transform();
  // With reduced motion it shows at its full size and only fades.
  const float from = ReducesMotion(engine()) ? 1.0f : kStartScale;
  shape.SetLocalScale(Vec3(from, from, 1.0f));
  if (sounds) sounds->PlayMiss();

  // One tween of the ring's age, 0 to 1: it grows quickly at first while it
  // holds its colour, which then fades to nothing, and it goes.
  const Ref<Image> shown(image);
  const Ref<GameObject> piece(image.gameObject());
  const float peak = color.a;
  Tweens::Of(engine())
      .To(
          shown, [] { return 0.0f; },
          [shown, peak, from](float age) {
            const float scale = from + (1.0f - from) * Eased(Ease::kOutQuad, age);
            shown->transform().SetLocalScale(Vec3(scale, scale, 1.0f));
            shown->color.a = peak * (1.0f - age * age);
          },
          1.0f, kSeconds)
      .SetEase(Ease::kLinear)
      .OnComplete([piece] {
        if (GameObject* gone = piece.get()) gone->engine().Destroy(*gone);
      });
}

}  // namespace ts
