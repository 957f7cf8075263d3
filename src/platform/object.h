// Base of everything that lives in the engine's object table: game objects and
// components. It carries the object's id and the engine it belongs to.
#pragma once

#include "platform/object_table.h"

namespace ts {

class Engine;
template <class T>
class Ref;

class Object {
 public:
  virtual ~Object() = default;

  ObjectId id() const { return id_; }
  Engine& engine() const { return *engine_; }
  // True until Destroy is asked for; from then on references read as destroyed.
  bool alive() const { return engine_ != nullptr && !destroyRequested_; }
  // Known to an engine (false only for objects that were never added to one).
  bool registered() const { return engine_ != nullptr; }

 protected:
  Object() = default;
  // A copy is a new object: it gets its own id when the engine registers it.
  Object(const Object&) {}
  Object& operator=(const Object&) = delete;

 private:
  friend class Engine;
  template <class T>
  friend class Ref;

  // The table this object's id is kept in, for the references made to it.
  const ObjectTable* table() const;

  ObjectId id_{};
  Engine* engine_ = nullptr;
  bool destroyRequested_ = false;
};

}  // namespace ts
