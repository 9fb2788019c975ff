#include "platform/audio/master_limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wk {

MasterLimiter::MasterLimiter(int sampleRate, int channels)
    : channels_(std::max(channels, 1)),
      release_(1.f - std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void MasterLimiter::Process(std::span<std::int16_t> samples) {
    constexpr float kFull = 32767.f;
    for (size_t frame = 0; frame + channels_ <= samples.size(); frame += channels_) {
        int peak = 0;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(static_cast<int>(samples[frame + c])));
        // Down at once to what keeps this frame under the ceiling; back up slowly.
        const float needed = peak > 0 ? kCeiling * kFull / static_cast<float>(peak) : 1.f;
        // The shortfall below 1 shrinks, rather than the gain growing: near 1 a float step would stall.
        reduction_ = std::max(1.f - needed, reduction_ * (1.f - release_));
        if (reduction_ < kNegligible) reduction_ = 0;
        if (reduction_ == 0) continue;
        const float gain = 1.f - reduction_;
        for (int c = 0; c < channels_; ++c)
            samples[frame + c] = static_cast<std::int16_t>(std::lround(samples[frame + c] * gain));
    }
}

}  // namespace wk
