#pragma once
// The last step of the mix: a peak limiter on the interleaved 16-bit output, so a crowd of sounds at once is
// turned down for a moment instead of being cut flat at full scale. Below its ceiling it changes nothing.
#include <cstdint>
#include <span>

namespace wk {

class MasterLimiter {
public:
    // Peaks are held at 1 dB below full scale.
    static constexpr float kCeiling = 0.891f;
    // After a peak the gain climbs back to 1 with this time constant.
    static constexpr float kReleaseSeconds = 0.12f;

    MasterLimiter(int sampleRate, int channels);

    // Limits the samples in place; `samples` holds whole frames of `channels` samples each.
    void Process(std::span<std::int16_t> samples);
    // The gain applied to the last frame (1 while nothing was loud).
    float gain() const { return 1.f - reduction_; }

private:
    // Less turning down than this is let go (it would not change a 16-bit sample).
    static constexpr float kNegligible = 1.f / 65536;
    int channels_;
    float release_;
    float reduction_ = 0.f;
};

}  // namespace wk
