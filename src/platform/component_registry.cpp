/*
 * Maps names to borrowed pointers, so each registered description must outlive the registry.
 */
#include "platform/component_registry.h"

#include <stdexcept>

namespace ts {

void ComponentRegistry::Add(const ComponentType& type) {
  auto [it, inserted] = types_.emplace(type.name, &type);
  // Registering the same object twice changes nothing, as emplace keeps the first entry.
  if (!inserted && it->second != &type) {
    throw std::logic_error("two component types are named '" + type.name + "'");
  }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(std::string(name));
  return it == types_.end() ? nullptr : it->second;
}

}  // namespace ts
