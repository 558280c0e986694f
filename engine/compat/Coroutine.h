#pragma once
// <coroutine>, or on a standard library that has only the Coroutines TS (Emscripten's libc++
// 13), its <experimental/coroutine> under the standard names.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
