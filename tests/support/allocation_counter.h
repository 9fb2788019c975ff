#pragma once
// Counts the heap allocations of a program that compiles in allocation_counter.cpp, which replaces every plain
// form of operator new: whatever allocates is counted while counting is on. The tests switch it on around what
// they measure, the benchmark for its whole run.

// In the sanitizer builds nothing is replaced and nothing counted.
#include "platform/core/sanitized_build.h"

namespace wk::test::AllocationCounter {

#ifdef WENDELKIN_SANITIZED_ALLOCATOR
inline constexpr bool kCounts = false;
#else
inline constexpr bool kCounts = true;
#endif

// Off at start.
void SetCounting(bool on);
// The allocations counted so far.
long long Count();

}  // namespace wk::test::AllocationCounter
