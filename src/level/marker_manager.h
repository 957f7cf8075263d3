// MarkerManager: on a target, turns its outline off when the target's object
// is switched off (a found target that the timeline hides loses its outline).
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

  void OnDisable() override {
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
