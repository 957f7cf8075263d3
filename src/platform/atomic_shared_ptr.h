// AtomicSharedPtr<T>: a shared_ptr that threads load and swap safely, with the
// operations of C++20's std::atomic<std::shared_ptr<T>> (load, store,
// compare_exchange_weak). It is that type where the standard library has it;
// the older libc++ of the browser build's Emscripten does not, and there a
// mutex guards the pointer instead.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace ts {

#if defined(__cpp_lib_atomic_shared_ptr)

template <class T>
using AtomicSharedPtr = std::atomic<std::shared_ptr<T>>;

#else

template <class T>
class AtomicSharedPtr {
 public:
  AtomicSharedPtr() = default;
  explicit AtomicSharedPtr(std::shared_ptr<T> value) : value_(std::move(value)) {}
  AtomicSharedPtr(const AtomicSharedPtr&) = delete;
  AtomicSharedPtr& operator=(const AtomicSharedPtr&) = delete;

  std::shared_ptr<T> load() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void store(std::shared_ptr<T> value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }
  // Replaces the pointer with `desired` if it is still `expected`; otherwise
  // `expected` becomes the pointer there now. Never fails spuriously.
  bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
    std::lock_guard lock(mutex_);
    if (value_ == expected) {
      value_ = std::move(desired);
      return true;
    }
    expected = value_;
    return false;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<T> value_;
};

#endif

}  // namespace ts
