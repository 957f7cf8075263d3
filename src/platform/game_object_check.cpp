/*
 * Checks one object's links to its transform, its components and its direct children, and passes
 * each mismatch to the report without stopping or repairing anything. It does not descend into
 * grandchildren, so a whole tree is covered only by calling it on every object.
 */
#include <string>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/validation_report.h"

namespace ts {

void GameObject::CheckInvariants(ValidationReport& report) const {
  // Named only for a finding: a healthy frame builds no strings.
  auto structure = [this] { return "object '" + path() + "'"; };
  // Through the public accessors: a transform and a component keep their
  // links private to the engine itself.
  if (&transform_.gameObject() != this)
    report.Fail(structure(), "its transform belongs to another object");
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const Component* component = components_[i].get();
    auto entry = [i] { return "component " + std::to_string(i); };
    if (component == nullptr) {
      report.Fail(structure(), entry() + " is empty");
      // The checks below dereference the component, so an empty slot ends here.
      continue;
    }
    if (&component->gameObject() != this) {
      report.Fail(structure(),
                  entry() + " (" + component->type().name + ") names another object as its own");
    }
    // Registration is tested first, so an unregistered component is never asked for its engine;
    // engines are compared by address.
    if (!component->registered() || &component->engine() != &engine()) {
      report.Fail(structure(), entry() + " (" + component->type().name +
                                   ") is not registered with the object's engine");
    }
  }
  for (int i = 0; i < transform_.childCount(); ++i) {
    const Transform& child = transform_.GetChild(i);
    auto entry = [i] { return "child " + std::to_string(i); };
    if (child.parent() != &transform_) {
      report.Fail(structure(), entry() + " '" + child.gameObject().name() + "' has another parent");
    }
    // Unequal flags fail both ways: a template under a scene object, or a scene object under a
    // template.
    if (child.gameObject().inScene_ != inScene_) {
      report.Fail(structure(), entry() + " '" + child.gameObject().name() +
                                   "' mixes template and scene objects");
    }
  }
}

}  // namespace ts
