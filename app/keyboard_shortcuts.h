// KeyboardShortcuts: the desktop keys, each pressing a button of the game's
// interface exactly as a click would, and only when a player could click it
// now (usable, and not covered by a panel):
//   Escape  the first of `closeButtons` that can be pressed (a settings
//           screen, an advertisement)
//   R       `restart`
//   M       `mute`
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/selectable.h"

namespace ts {

class KeyboardShortcuts final : public Component {
 public:
  static constexpr std::string_view kTypeName = "KeyboardShortcuts";

  std::vector<Ref<Button>> closeButtons;
  Ref<Button> restart;
  Ref<Button> mute;

  void Update() override;

  static void Reflect(TypeBuilder<KeyboardShortcuts>& type) {
    type.Field("closeButtons", &KeyboardShortcuts::closeButtons)
        .Field("restart", &KeyboardShortcuts::restart)
        .Field("mute", &KeyboardShortcuts::mute);
  }
};

// A click on `button` would reach it now: it is usable and the topmost
// element under its centre is the button or one of its children.
bool CanPressNow(Engine& engine, const Button& button);

}  // namespace ts
