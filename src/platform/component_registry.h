// Component types by the name scene and template files use for them. Each
// subsystem registers its types with a Register...Components function, called
// by the executable and by the tests that load files.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/component_type.h"

namespace ts {

class ComponentRegistry {
 public:
  template <class T>
  void Register() {
    Add(TypeOf<T>());
  }
  // Throws std::logic_error when another type already has the name.
  void Add(const ComponentType& type);
  const ComponentType* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, const ComponentType*> types_;
};

}  // namespace ts
