/*
 * Reaches the owning engine's object table through EngineAccess; the object must already be
 * registered, because engine() dereferences engine_.
 */
#include "platform/object.h"

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {

const ObjectTable* Object::table() const {
  return &EngineAccess::Objects(engine());
}

}  // namespace ts
