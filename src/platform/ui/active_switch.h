// ActiveSwitch: shows and hides its own object, for buttons that open and
// close a panel ("onClick": ... "component": "ActiveSwitch", "operation": "Show").
// It works while its object is hidden, which is when a panel needs it.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/game_object.h"

namespace ts {

class ActiveSwitch final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ActiveSwitch";

  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
  void Toggle() { gameObject().SetActive(!gameObject().activeSelf()); }

  static void Reflect(TypeBuilder<ActiveSwitch>& type) {
    type.Operation("Show", &ActiveSwitch::Show)
        .Operation("Hide", &ActiveSwitch::Hide)
        .Operation("Toggle", &ActiveSwitch::Toggle);
  }
};

}  // namespace ts
