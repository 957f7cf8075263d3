/*
 * Finds fields and operations by linear search in registration order, so the first of two equal
 * names wins and a miss gives null.
 */
#include "platform/component_type.h"

namespace ts {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const FieldInfo& info : fields) {
    if (info.name == field) return &info;
  }
  return nullptr;
}

const OperationInfo* ComponentType::FindOperation(std::string_view operation) const {
  for (const OperationInfo& info : operations) {
    if (info.name == operation) return &info;
  }
  return nullptr;
}

}  // namespace ts
