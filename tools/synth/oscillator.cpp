/*
 * Makes one sample per call from a phase that stays in [0, 1) and then moves on by frequency /
 * kSampleRate, so pitch can glide without a jump in the wave. The constructor draws the first
 * noise value, and each wrap of the phase draws the next.
 */
#include "synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/signal.h"

namespace wk::synth {

namespace {
// Correction around a unit step at phase 0, spread over one sample either side.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double x = phase / step;
        // Runs from -1 at the edge to 0 one step later; the branch below climbs from 0 to 1 just
        // before it. A rising square edge thus starts at 1 - 1 = 0, halfway up.
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}
}  // namespace

Oscillator::Oscillator(Wave wave, double duty, std::uint32_t seed)
    : wave_(wave), duty_(std::clamp(duty, 0.05, 0.95)), random_(seed) {
    held_noise_ = random_.NextSigned();
}

double Oscillator::Next(double frequency) {
    // A step of at most 1 lets the single subtraction below bring the phase back under 1.
    const double step = std::clamp(frequency / kSampleRate, 0.0, 1.0);
    double value = 0.0;
    switch (wave_) {
        case Wave::kSine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Wave::kSquare: {
            value = phase_ < duty_ ? 1.0 : -1.0;
            value += PolyBlep(phase_, step);
            // Shifts the phase so that the falling edge at duty_ lands on 0, where PolyBlep
            // expects it.
            value -= PolyBlep(std::fmod(phase_ + 1.0 - duty_, 1.0), step);
            break;
        }
        case Wave::kSaw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, step);
            break;
        case Wave::kTriangle:
            value = 4.0 * std::abs(phase_ - 0.5) - 1.0;
            break;
        case Wave::kNoise:
        case Wave::kPluck:
            value = held_noise_;
            break;
    }
    phase_ += step;
    if (phase_ >= 1.0) {
        phase_ -= 1.0;
        held_noise_ = random_.NextSigned();
    }
    return value;
}

}  // namespace wk::synth
