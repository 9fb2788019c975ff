#pragma once

namespace wk::synth {

enum class FilterType { kNone, kLowPass, kHighPass, kBandPass };

// Resonant two-pole state-variable filter (trapezoidal form), stable while its cutoff moves every sample.
class SvfFilter final {
public:
    // `resonance` in [0, 1): 0 is gentle, near 1 rings at the cutoff.
    SvfFilter(FilterType type, double resonance);

    // Filters one sample with the cutoff at `cutoff_hz` (clamped below the Nyquist limit).
    double Process(double input, double cutoff_hz);

private:
    FilterType type_;
    double damping_;
    double state1_ = 0.0;
    double state2_ = 0.0;
};

}  // namespace wk::synth
