#include "platform/object.h"

#include "platform/engine.h"
#include "platform/ref.h"

namespace ts {

const ObjectTable* TableOf(const Object& object) { return &object.engine().objects(); }

}  // namespace ts
