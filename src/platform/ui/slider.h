// Slider: a value between minValue and maxValue that the player drags left
// and right. Pressing on it moves the value under the pointer, dragging
// follows the pointer; onPointerDown and onPointerUp tell when the player
// takes and lets go of it. The handle stands out past the track's ends and
// above and below it, and all of it takes the pointer.
#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace ts {

class Slider final : public Selectable {
 public:
  static constexpr std::string_view kTypeName = "Slider";

  float minValue = 0.0f;
  float maxValue = 1.0f;

  float value() const { return value_; }
  // Keeps the value within the range; a change calls onValueChanged with the
  // new value. Not-a-number is refused.
  void SetValue(float value);
  // The value the pointer's x position stands for.
  float ValueAt(Vec2 pointer) const;

  // The handle, border included, over a track at a fraction (0 to 1) of it.
  static Rect HandleOver(Rect track, float fraction);
  // The track or the handle at the current value, on the screen.
  bool HitsAt(Vec2 screenPoint) const override;

  UiEvent onValueChanged;
  UiEvent onPointerDown;
  UiEvent onPointerUp;

  void OnPointerDown(Vec2 pointer) override;
  void OnDrag(Vec2 pointer) override;
  void OnPointerUp(Vec2 pointer, bool stillOver) override;

  static void Reflect(TypeBuilder<Slider>& type) {
    type.Field("interactable", &Slider::interactable)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Field("onPointerDown", &Slider::onPointerDown)
        .Field("onPointerUp", &Slider::onPointerUp);
  }

 private:
  float value_ = 0.0f;
};

}  // namespace ts
