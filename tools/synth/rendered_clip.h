#pragma once
#include <cstddef>

#include "synth/signal.h"

namespace wk::synth {

// A clip straight out of a renderer, before its level is set. A loop clip (loop_length > 0) repeats every
// loop_length samples; whatever lies beyond that is the ringing-out that belongs over the next repeat's start.
struct RenderedClip {
    Buffer samples;
    std::size_t loop_length = 0;
    // A stereo clip's right side (`samples` is then the left); empty for a mono clip.
    Buffer right;
    int channels() const { return right.empty() ? 1 : 2; }
};

}  // namespace wk::synth
