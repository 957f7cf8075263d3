// Tweens of UI elements: fading a canvas group and sizing a rectangle.
#pragma once

#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace ts {

// The tween runs on after this call returns, so the lambdas capture their own copy of the Ref and
// not the parameter.
inline Tween& FadeAlpha(CanvasGroup& group, float to, float duration) {
  const Ref<CanvasGroup> target(group);
  return Tweens::Of(group.engine())
      .To(
          target, [target] { return target->alpha; }, [target](float a) { target->alpha = a; }, to,
          duration);
}

// Moves both components of sizeDelta together over the same duration; the returned reference lets
// the caller configure the tween further.
inline Tween& SizeTo(RectTransform& rect, Vec2 to, float duration) {
  const Ref<RectTransform> target(rect);
  return Tweens::Of(rect.engine())
      .To(
          target, [target] { return target->sizeDelta; },
          [target](Vec2 size) { target->sizeDelta = size; }, to, duration);
}

}  // namespace ts
