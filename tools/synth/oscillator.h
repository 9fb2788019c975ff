#pragma once
#include <cstdint>

#include "synth/random.h"

namespace wk::synth {

enum class Wave { kSine, kSquare, kSaw, kTriangle, kNoise, kPluck };

// One periodic waveform with a free-running phase. Square and saw edges are smoothed (PolyBLEP) so high notes
// do not fold back into harsh tones; noise is sample-and-hold at the given rate, so its "pitch" sets its colour.
class Oscillator final {
public:
    Oscillator(Wave wave, double duty, std::uint32_t seed);

    // Next sample in [-1, 1] at `frequency` Hz; the frequency may change from one sample to the next.
    double Next(double frequency);

private:
    Wave wave_;
    double duty_;
    double phase_ = 0.0;
    double held_noise_ = 0.0;
    Random random_;
};

}  // namespace wk::synth
