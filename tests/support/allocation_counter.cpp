/*
 * Replaces the global operator new and delete with a malloc and free pair that counts allocations
 * while counting is on.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Both are constant-initialised, so allocations made by static constructors already find them
// valid. Relaxed order is enough because no other data is published through them.
std::atomic<bool> counting{false};
std::atomic<long long> counted{0};
}  // namespace

namespace wk::test {
void AllocationCounter::SetCounting(bool on) { counting.store(on, std::memory_order_relaxed); }
long long AllocationCounter::Count() { return counted.load(std::memory_order_relaxed); }
}  // namespace wk::test

#ifndef WENDELKIN_SANITIZED_ALLOCATOR
// Every plain form is replaced, so whatever allocates is counted and frees through the same pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) counted.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing form would report as out of memory.
    return std::malloc(size ? size : 1);
}
void* operator new(size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
// The array forms go through the plain ones, so an allocation is counted once.
void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif
