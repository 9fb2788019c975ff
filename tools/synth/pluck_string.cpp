#include "synth/pluck_string.h"

#include <algorithm>
#include <cmath>

#include "synth/random.h"
#include "synth/signal.h"

namespace wk::synth {

namespace {
// Energy kept per trip round the loop: long enough to ring, short enough to stay a pluck.
constexpr double kLoopGain = 0.996;
}  // namespace

PluckString::PluckString(double frequency, double brightness, std::uint32_t seed) {
    const double period = kSampleRate / std::clamp(frequency, 20.0, kSampleRate / 4.0);
    // The two-tap average in the loop adds half a sample of delay.
    loop_delay_ = period - 0.5;
    loss_ = kLoopGain;
    line_.assign(static_cast<std::size_t>(period) + 4, 0.0);
    Random random(seed);
    // A one-pole low-pass on the burst: full brightness passes the noise nearly as it is.
    const double follow = 0.1 + 0.9 * std::clamp(brightness, 0.0, 1.0);
    double soft = 0.0;
    const auto burst = static_cast<std::size_t>(period);
    for (std::size_t i = 0; i < burst; ++i) {
        soft += (random.NextSigned() - soft) * follow;
        line_[i] = soft;
    }
    // Remove the burst's average so the string does not ring with an offset.
    double mean = 0.0;
    for (std::size_t i = 0; i < burst; ++i) mean += line_[i];
    mean /= static_cast<double>(burst);
    for (std::size_t i = 0; i < burst; ++i) line_[i] -= mean;
    write_ = burst % line_.size();
}

double PluckString::ReadBack(double delay) const {
    const double size = static_cast<double>(line_.size());
    double pos = static_cast<double>(write_) - delay;
    while (pos < 0.0) pos += size;
    const auto i0 = static_cast<std::size_t>(pos);
    const double frac = pos - static_cast<double>(i0);
    const double a = line_[i0 % line_.size()];
    const double b = line_[(i0 + 1) % line_.size()];
    return a + (b - a) * frac;
}

double PluckString::Next() {
    const double value = loss_ * 0.5 * (ReadBack(loop_delay_) + ReadBack(loop_delay_ + 1.0));
    line_[write_] = value;
    write_ = (write_ + 1) % line_.size();
    return value;
}

}  // namespace wk::synth
