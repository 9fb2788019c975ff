#pragma once
// Counts the heap allocations of a program that compiles in allocation_counter.cpp, which replaces every plain
// form of operator new: whatever allocates is counted while counting is on. The tests switch it on around what
// they measure, the benchmark for its whole run.

// The sanitizers own the allocator of their builds; there nothing is replaced and nothing counted.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WENDELKIN_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WENDELKIN_SANITIZED_ALLOCATOR 1
#endif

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
