/*
 * Serves frames from one fixed 256 KiB block, reusing released frames of the same size class
 * before cutting new space. Requests the block cannot serve go to operator new, and Release tells
 * the two apart by address alone. The size given to Release picks the free list, so it must fall
 * in the class the frame was allocated with. One mutex guards the free lists and the cut position.
 */
#include "platform/core/coroutine_frames.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>

#include "platform/core/sanitized_build.h"

namespace wk::CoroutineFrames {
namespace {

constexpr size_t kGrain = 64;
constexpr size_t kClasses = 32;  // frames up to 2 KiB; larger ones are rare and go to the heap
constexpr size_t kBlockBytes = size_t{256} << 10;

struct FreeFrame {
    FreeFrame* next;
};

struct Store {
    std::mutex mutex;
    alignas(std::max_align_t) std::array<std::byte, kBlockBytes> block;
    size_t used = 0;
    std::array<FreeFrame*, kClasses> free{};

    bool Owns(const void* p) const {
        const auto* b = static_cast<const std::byte*>(p);
        return b >= block.data() && b < block.data() + block.size();
    }
};

Store& S() {
    static Store store;
    return store;
}

// Rounds up to whole grains and counts from zero: 64 bytes give class 0, 65 give 1, 2048 give 31.
// Size 0 wraps to the largest size_t, so it fails the kClasses test and goes to the heap.
size_t ClassOf(size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Allocate(size_t size) {
#ifndef WENDELKIN_SANITIZED_ALLOCATOR
    if (const size_t c = ClassOf(size); c < kClasses) {
        Store& s = S();
        std::lock_guard lock(s.mutex);
        if (FreeFrame* f = s.free[c]) {
            s.free[c] = f->next;
            return f;
        }
        const size_t bytes = (c + 1) * kGrain;
        if (s.used + bytes <= s.block.size()) {
            void* p = s.block.data() + s.used;
            s.used += bytes;
            return p;
        }
    }
#endif
    return ::operator new(size);
}

void Release(void* frame, size_t size) {
    Store& s = S();
    if (!s.Owns(frame)) {
        ::operator delete(frame);
        return;
    }
    std::lock_guard lock(s.mutex);
    const size_t c = ClassOf(size);
    // The link is written into the released frame itself, so the free lists need no memory of
    // their own.
    s.free[c] = new (frame) FreeFrame{s.free[c]};
}

}  // namespace wk::CoroutineFrames
