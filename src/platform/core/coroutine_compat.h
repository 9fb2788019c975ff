#pragma once
// C++20 coroutines' library names. Standard libraries that still keep them under std::experimental (libc++ 14,
// which the WebAssembly build uses) get them lent into std, so the rest of the code names only std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
