#include "synth/echo.h"

#include <algorithm>
#include <cmath>

namespace wk::synth {

namespace {
// Repeats quieter than this (about -60 dB) are not worth the room.
constexpr double kAudibleFloor = 0.001;
// One-pole low-pass inside the loop: later repeats lose their edge, as in a real room.
constexpr double kRepeatDarkening = 0.35;
}  // namespace

void ApplyEcho(Buffer& buffer, const EchoParams& echo) {
    const std::size_t delay = SecondsToSamples(echo.delay_seconds);
    const double feedback = std::clamp(echo.feedback, 0.0, 0.95);
    if (delay == 0 || echo.mix <= 0.0) return;
    std::size_t repeats = 1;
    for (double level = echo.mix; level > kAudibleFloor && repeats < 64; level *= std::max(feedback, 0.01)) ++repeats;
    const std::size_t dry_size = buffer.size();
    buffer.resize(dry_size + delay * repeats, 0.0f);
    std::vector<double> line(delay, 0.0);
    double dark = 0.0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        const double delayed = line[i % delay];
        const double dry = i < dry_size ? buffer[i] : 0.0;
        dark += (delayed - dark) * (1.0 - kRepeatDarkening);
        line[i % delay] = dry + feedback * dark;
        buffer[i] = static_cast<float>(dry + echo.mix * dark);
    }
}

}  // namespace wk::synth
