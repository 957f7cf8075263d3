// EventSystem: turns the primary pointer into presses, drags and releases of
// UI controls. It runs in the input phase of every frame, before any update,
// and does not hide the pointer from the game: the game reads Input as usual.
//
// The control hit is the topmost one under the pointer: canvases in
// ascending sortingOrder, and within a canvas later objects over earlier
// ones; a graphic that takes raycasts hides what lies under it.
#pragma once

#include "platform/ref.h"
#include "platform/ui/selectable.h"

namespace ts {

class Engine;
class GameObject;

class EventSystem {
 public:
  // The engine's event system; installs it on first use.
  static EventSystem& Of(Engine& engine);

  // The object of the topmost UI element under a screen point, or null.
  GameObject* HitTest(Vec2 screenPoint) const;
  // The control the pointer is holding, if any.
  Selectable* pressed() const { return pressed_.get(); }

  void Process();

 private:
  explicit EventSystem(Engine& engine) : engine_(&engine) {}
  friend struct EventSystemSlot;

  Engine* engine_;
  Ref<Selectable> pressed_;
};

void RegisterUiComponents(class ComponentRegistry& registry);

}  // namespace ts
