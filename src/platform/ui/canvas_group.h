// CanvasGroup: fades and locks a UI subtree. Alpha multiplies down the tree;
// a subtree is interactable only if every group above it is.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class CanvasGroup final : public Component {
 public:
  static constexpr std::string_view kTypeName = "CanvasGroup";

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
};

// Product of the alphas of the active groups on the object and above it.
float EffectiveAlpha(const GameObject& object);
// False when any enabled group on the object or above it is not interactable.
bool GroupsAllowInteraction(const GameObject& object);
// False when any enabled group on the object or above it does not block raycasts.
bool GroupsBlockRaycasts(const GameObject& object);

}  // namespace ts
