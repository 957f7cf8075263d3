// Controls the player can press: buttons and sliders. A control takes the
// pointer only while it is interactable and every canvas group above it allows it.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ui/ui_event.h"

namespace ts {

class Selectable : public Component {
 public:
  bool interactable = true;

  // True when the player may use it now: active, enabled, interactable and
  // not locked by a canvas group.
  bool IsInteractable() const;
  // Whether a screen point is on the control: by default its RectTransform's area.
  virtual bool HitsAt(Vec2 screenPoint) const;

  // Called by the event system.
  virtual void OnPointerDown(Vec2 /*pointer*/) {}
  virtual void OnDrag(Vec2 /*pointer*/) {}
  virtual void OnPointerUp(Vec2 /*pointer*/, bool /*stillOver*/) {}
};

class Button final : public Selectable {
 public:
  static constexpr std::string_view kTypeName = "Button";

  UiEvent onClick;

  // A press becomes a click when the pointer is let go over the button.
  void OnPointerUp(Vec2 pointer, bool stillOver) override;
  // What a click does, for code and tools (the bot presses through the pointer).
  void Click() const { onClick.Invoke(); }

  static void Reflect(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
  }
};

}  // namespace ts
