#pragma once
#include "synth/signal.h"

namespace wk::synth {

// A feedback delay: each repeat comes `delay_seconds` later, `feedback` times as loud and a little darker.
struct EchoParams {
    double delay_seconds = 0.0;
    double feedback = 0.0;
    double mix = 0.0;
};

// Adds the echoes of `buffer` to itself, growing it so the last audible repeat fits.
void ApplyEcho(Buffer& buffer, const EchoParams& echo);

}  // namespace wk::synth
