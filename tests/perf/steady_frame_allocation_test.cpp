// A steady play frame allocates nothing, drawn or not: every per-frame buffer keeps its storage. A counting
// allocator for the whole test program counts only while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "play/drawn_main_scene.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long long> counted{0};
}  // namespace

// The sanitizers own the allocator of their builds; there the count is left to the plain builds.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WENDELKIN_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WENDELKIN_SANITIZED_ALLOCATOR 1
#endif

#ifndef WENDELKIN_SANITIZED_ALLOCATOR
// Every plain form is replaced, so whatever allocates is counted and frees through the same pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) counted.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new(size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

namespace wk::test {
namespace {

class SteadyFrameTest : public DrawnMainSceneTest {
protected:
    // Allocations made by `frames` frames.
    long long AllocationsOver(int frames) {
        counted = 0;
        counting = true;
        Step(frames);
        counting = false;
        return counted.load();
    }
};

TEST_F(SteadyFrameTest, AWalkingFrameAllocatesNothingDrawnOrNot) {
#ifdef WENDELKIN_SANITIZED_ALLOCATOR
    GTEST_SKIP() << "the sanitizers replace the allocator; the plain builds count";
#endif
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "GoButton"));
    render->drawing = true;
    Step(1200);  // the road is moving, every kind of road object has come once and every buffer has grown
    ASSERT_TRUE(game->bScroll) << "the hero walks";
    EXPECT_EQ(AllocationsOver(1), 0) << "a drawn frame";
    EXPECT_EQ(AllocationsOver(30), 0) << "half a second drawn";
    render->drawing = false;
    EXPECT_EQ(AllocationsOver(30), 0) << "half a second of logic alone";
}

}  // namespace
}  // namespace wk::test
