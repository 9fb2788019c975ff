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

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    if (counting.load(std::memory_order_relaxed)) counted.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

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
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "GoButton"));
    render->drawing = true;
    Step(120);  // the road is moving and every buffer has grown to its frame's size
    ASSERT_TRUE(game->bScroll) << "the hero walks";
    EXPECT_EQ(AllocationsOver(1), 0) << "a drawn frame";
    EXPECT_EQ(AllocationsOver(30), 0) << "half a second drawn";
    render->drawing = false;
    EXPECT_EQ(AllocationsOver(30), 0) << "half a second of logic alone";
}

}  // namespace
}  // namespace wk::test
