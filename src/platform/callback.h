// Callback<Args...>: a call of one operation of one component, or of a plain
// function, that compares equal to another callback made the same way.
//
// Registries keep callbacks and remove them again with a second callback built
// when the client unsubscribes: Callback::Bind(*this, &Player::Tick) made twice
// names the same call. A callback whose component has been destroyed does
// nothing when called and reports itself as expired.
#pragma once

#include <type_traits>

#include "platform/component.h"
#include "platform/ref.h"

namespace ts {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class T>
    requires std::is_base_of_v<Component, T>
  static Callback Bind(T& target, void (T::*operation)(Args...)) {
    Callback callback;
    callback.target_ = Ref<Component>(&target);
    callback.method_ = static_cast<void (Component::*)(Args...)>(operation);
    return callback;
  }
  static Callback Function(void (*function)(Args...)) {
    Callback callback;
    callback.function_ = function;
    return callback;
  }

  // Set: bound to something (even if that component has since been destroyed).
  bool isSet() const { return method_ != nullptr || function_ != nullptr; }
  // Set, but its component is gone.
  bool expired() const { return method_ != nullptr && target_.get() == nullptr; }
  // The component it calls, or null for plain functions and expired callbacks.
  Component* target() const { return target_.get(); }

  void operator()(Args... args) const {
    if (function_ != nullptr) {
      function_(args...);
    } else if (Component* target = target_.get()) {
      (target->*method_)(args...);
    }
  }

  // Calls it and says whether anything was called (false when expired or unset).
  // Reads nothing of this callback after the call, so the call may move or
  // remove the callback itself (a client that unsubscribes while it runs).
  bool TryCall(Args... args) const {
    if (auto function = function_) {
      function(args...);
      return true;
    }
    Component* target = target_.get();
    if (target == nullptr) return false;
    auto method = method_;
    (target->*method)(args...);
    return true;
  }

  bool operator==(const Callback& other) const {
    return target_ == other.target_ && method_ == other.method_ && function_ == other.function_;
  }

 private:
  Ref<Component> target_;
  void (Component::*method_)(Args...) = nullptr;
  void (*function_)(Args...) = nullptr;
};

}  // namespace ts
