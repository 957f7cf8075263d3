/*
 * Turns key presses into button clicks and the mute event. Update reads the keys, and CanPressNow
 * decides from the button's state and a hit test at its centre whether a click may go through.
 */
#include "app/keyboard_shortcuts.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace ts {

bool CanPressNow(Engine& engine, const Button& button) {
  if (!button.IsInteractable()) return false;
  EventSystem& events = EventSystem::Of(engine);
  if (!events.MayReach(button.gameObject())) return false;
  const auto* rect = button.gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return false;
  const GameObject* hit = events.HitTest(rect->screenRect().center());
  // The hit may be a label inside the button, so the walk climbs through the parents; with no hit
  // it is skipped.
  for (const Transform* at = hit != nullptr ? &hit->transform() : nullptr; at != nullptr;
       at = at->parent()) {
    if (&at->gameObject() == &button.gameObject()) return true;
  }
  return false;
}

void KeyboardShortcuts::Update() {
  Engine& e = engine();
  const Input& input = e.input();
  auto press = [&e](const Ref<Button>& button) {
    if (button && CanPressNow(e, *button)) {
      button->Click();
      return true;
    }
    return false;
  };
  if (input.GetKeyDown(Key::kEscape)) {
    for (const Ref<Button>& button : closeButtons) {
      // Stopping at the first success lets one Escape press one button only.
      if (press(button)) break;
    }
  }
  if (input.GetKeyDown(Key::kR)) press(restart);
  if (input.GetKeyDown(Key::kM)) onMuteKey.Invoke();
}

}  // namespace ts
