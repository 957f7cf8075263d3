// The coroutine types routines are made of: C++20's <coroutine>, or the same
// types from <experimental/coroutine> in the older libc++ that the browser
// build's Emscripten ships.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace ts::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace ts::coro
#else
#include <experimental/coroutine>
namespace ts::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace ts::coro
#endif
