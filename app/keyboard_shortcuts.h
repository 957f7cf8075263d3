// KeyboardShortcuts: the desktop keys. Escape and R press a button of the
// game's interface exactly as a click would, and only when a player could
// click it now (usable, and not covered by a panel):
//   Escape  the first of `closeButtons` that can be pressed (a settings
//           screen, an advertisement)
//   R       `restart`
// M turns the sound on or off at any moment (`onMuteKey`), as the sound
// button on the settings screen does; under an advertisement it changes the
// setting only, and the sound follows it once the advertisement closes.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace ts {

class KeyboardShortcuts final : public Component {
 public:
  static constexpr std::string_view kTypeName = "KeyboardShortcuts";

  std::vector<Ref<Button>> closeButtons;
  Ref<Button> restart;
  UiEvent onMuteKey;

  void Update() override;

  static void Reflect(TypeBuilder<KeyboardShortcuts>& type) {
    type.Field("closeButtons", &KeyboardShortcuts::closeButtons)
        .Field("restart", &KeyboardShortcuts::restart)
        .Field("onMuteKey", &KeyboardShortcuts::onMuteKey);
  }
};

// A click on `button` would reach it now: it is usable, no modal (a
// full-screen advertisement) keeps the pointer from it, and the topmost
// element under its centre is the button or one of its children.
bool CanPressNow(Engine& engine, const Button& button);

}  // namespace ts
