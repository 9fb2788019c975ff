#pragma once
#include <cstdint>
#include <vector>

namespace wk::synth {

// A plucked string (Karplus-Strong): a burst of noise circulating in a tuned, slightly lossy delay line.
// `brightness` in [0, 1] shapes the pluck, from a soft felt pick to a bright plectrum.
class PluckString final {
public:
    PluckString(double frequency, double brightness, std::uint32_t seed);

    // Next sample, roughly in [-1, 1].
    double Next();

private:
    double ReadBack(double delay) const;

    std::vector<double> line_;
    std::size_t write_ = 0;
    double loop_delay_;
    double loss_;
};

}  // namespace wk::synth
