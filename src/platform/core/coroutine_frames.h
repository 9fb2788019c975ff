#pragma once
// Storage for coroutine frames: timed steps start all through play, and each start would otherwise take its
// frame from the heap. Frames come from one block made at start-up, by size class, and go back to their class
// (the sanitizer builds take every frame from the heap, where their checks see it).
#include <cstddef>

namespace wk::CoroutineFrames {
// Room for a frame of `size` bytes; from the heap only when the block has none of that size left.
void* Allocate(size_t size);
// Gives back a frame from Allocate with the same size.
void Release(void* frame, size_t size);
}  // namespace wk::CoroutineFrames
