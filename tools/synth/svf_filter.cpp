/*
 * Filters one sample at a time with a state-variable filter: both integrator states carry over
 * between calls, and one update yields the low, band and high outputs. Coefficients are worked out
 * anew for each sample, so the cutoff may sweep freely.
 */
#include "synth/svf_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/signal.h"

namespace wk::synth {

SvfFilter::SvfFilter(FilterType type, double resonance)
    : type_(type), damping_(2.0 - 1.9 * std::clamp(resonance, 0.0, 0.99)) {}

double SvfFilter::Process(double input, double cutoff_hz) {
    if (type_ == FilterType::kNone) return input;
    // The tangent below grows without bound at half the sample rate; the limit stops short, at
    // 19845 Hz.
    const double cutoff = std::clamp(cutoff_hz, 10.0, kSampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + damping_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - state2_;
    const double band = a1 * state1_ + a2 * v3;
    const double low = state2_ + a2 * state1_ + a3 * v3;
    state1_ = 2.0 * band - state1_;
    state2_ = 2.0 * low - state2_;
    switch (type_) {
        case FilterType::kLowPass:
            return low;
        case FilterType::kHighPass:
            return input - damping_ * band - low;
        case FilterType::kBandPass:
            // Scaling by the damping holds the peak at the input's level whatever the resonance.
            return band * damping_;
        case FilterType::kNone:
            break;
    }
    return input;
}

}  // namespace wk::synth
