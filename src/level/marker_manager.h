// MarkerManager: on a target, turns its outline off when the target's object
// is switched off, so a highlight on a target not yet found does not outlast
// its object. A found target keeps its outline, so that it still shows as
// found whenever the timeline shows it again.
// MatchNumber: a number an object carries for scene content; nothing reads it.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/outline.h"

namespace ts {

class MarkerManager final : public Component {
 public:
  static constexpr std::string_view kTypeName = "MarkerManager";

  bool isFound = false;  // set when the player finds the target

  void OnDisable() override {
    if (isFound) return;
    if (auto* outline = gameObject().GetComponent<Outline>(); outline && outline->enabled()) {
      outline->SetEnabled(false);
    }
  }
};

class MatchNumber final : public Component {
 public:
  static constexpr std::string_view kTypeName = "MatchNumber";
  std::uint8_t num = 0;
  static void Reflect(TypeBuilder<MatchNumber>& type) { type.Field("num", &MatchNumber::num); }
};

}  // namespace ts
