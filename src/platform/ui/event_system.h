// EventSystem: turns the primary pointer into presses, drags and releases of
// UI controls. It runs in the input phase of every frame, before any update,
// and does not hide the pointer from the game: the game reads Input as usual.
//
// The control hit is the topmost one under the pointer: canvases in
// ascending sortingOrder, and within a canvas later objects over earlier
// ones; a graphic that takes raycasts hides what lies under it.
//
// The pointer is the interface's, not the scene's, while a press that began on
// an element of it is held: a tap on a button or on the banner does not also
// pick what lies behind it, nor does a drag begun there pan. A modal (a
// full-screen advertisement) takes the whole pointer while it is active:
// presses reach only controls inside it, a control held elsewhere when it
// opens is let go without a click, and the scene keeps off the pointer until
// every finger that was down under the modal has been lifted, so a drag begun
// on the advertisement does not turn into a pan when it closes. The scene asks
// SceneMayUsePointer.
#pragma once

#include "platform/game_object.h"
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

  // The modal in force, or null: none set, or it is gone or inactive.
  GameObject* modal() const;
  // Null lifts it.
  void SetModal(GameObject* modal);
  // Whether a press on `object` may reach it: always without a modal, else
  // only inside the modal.
  bool MayReach(const GameObject& object) const;
  // False while a modal shows, and while a press that began on the interface
  // or under a modal is held.
  bool SceneMayUsePointer() const { return modal() == nullptr && !pointerTaken_; }

  void Process();

 private:
  explicit EventSystem(Engine& engine) : engine_(&engine) {}
  friend struct EventSystemSlot;

  void LetGo(Vec2 pointer, bool stillOver);

  Engine* engine_;
  Ref<Selectable> pressed_;
  Ref<GameObject> modal_;
  bool pointerTaken_ = false;
};

void RegisterUiComponents(class ComponentRegistry& registry);

}  // namespace ts
