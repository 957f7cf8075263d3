// Ref<T>: a weak reference to an engine object.
//
// It never dangles: once the object is destroyed the reference compares equal
// to nullptr and get() returns null. Using -> or * on a destroyed reference
// throws MissingObjectError, which the engine reports with the object's name and
// which stops the operation in progress, like any other content fault.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/object.h"
#include "platform/object_table.h"

namespace ts {

class MissingObjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT(google-explicit-constructor): references read like pointers
    // An object being destroyed still has its id: a reference made in its
    // OnDestroy names it (and equals references made earlier), but reads as gone.
    if (object != nullptr && object->registered()) {
      table_ = object->Object::table();
      id_ = object->id();
    }
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
      : table_(other.table_), id_(other.id_) {}  // NOLINT

  T* get() const {
    if (table_ == nullptr) return nullptr;
    return static_cast<T*>(table_->Get(id_));
  }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  explicit operator bool() const { return get() != nullptr; }

  ObjectId id() const { return id_; }

  friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return table_ == other.table_ && id_ == other.id_;
  }
  bool operator==(const T* object) const { return get() == object; }

 private:
  template <class U>
  friend class Ref;

  T& Deref() const {
    T* object = get();
    if (object == nullptr) {
      throw MissingObjectError(id_ ? "the referenced object has been destroyed"
                                   : "a reference that was never set is used");
    }
    return *object;
  }

  const ObjectTable* table_ = nullptr;
  ObjectId id_{};
};

// Ref<Base> to Ref<Derived> when the object is a Derived, else a null reference.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace ts
