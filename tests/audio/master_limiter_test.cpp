// The limiter on the finished mix: quiet sound passes untouched, a burst is held under the ceiling on both
// sides, and the gain comes back once the burst has passed.
#include "platform/audio/master_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace wk::test {
namespace {

constexpr int kRate = 44100;

// Stereo frames of a sine at `amplitude` (of full scale), the right side at `rightShare` of the left.
std::vector<std::int16_t> Tone(int frames, float amplitude, float rightShare = 1.f) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < frames; ++i) {
        const float v = amplitude * 32767.f * std::sin(static_cast<float>(i) * 0.07f);
        out.push_back(static_cast<std::int16_t>(std::lround(v)));
        out.push_back(static_cast<std::int16_t>(std::lround(v * rightShare)));
    }
    return out;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(MasterLimiter, QuietSoundPassesAndLoudSoundStaysUnderTheCeilingOnBothSides) {
    const struct {
        float amplitude, rightShare;
        bool changed;
    } cases[] = {{0.5f, 1.f, false}, {0.88f, 0.3f, false}, {1.f, 1.f, true}, {1.f, 0.2f, true}, {0.3f, 1.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amplitude);
        MasterLimiter limiter(kRate, 2);
        const auto in = Tone(kRate / 10, c.amplitude, c.rightShare);
        auto out = in;
        limiter.Process(out);
        EXPECT_EQ(out != in, c.changed);
        EXPECT_LE(Peak(out), static_cast<int>(MasterLimiter::kCeiling * 32767.f) + 1);
        if (c.changed) {
            // Both sides are turned down together, so the sound keeps its place.
            for (size_t i = 0; i + 1 < out.size(); i += 2) {
                if (std::abs(in[i]) < 1000) continue;
                EXPECT_NEAR(out[i + 1] * in[i], out[i] * in[i + 1], 32767.f * 40.f);
            }
        }
    }
}

TEST(MasterLimiter, TheGainComesBackAfterABurst) {
    MasterLimiter limiter(kRate, 2);
    auto burst = Tone(kRate / 20, 1.f);
    limiter.Process(burst);
    EXPECT_LT(limiter.gain(), 0.95f);
    auto after = Tone(2 * kRate, 0.4f);
    limiter.Process(after);
    EXPECT_FLOAT_EQ(limiter.gain(), 1.f) << "two seconds later nothing is held down";
    const auto untouched = Tone(kRate / 10, 0.4f);
    auto again = untouched;
    limiter.Process(again);
    EXPECT_EQ(again, untouched);
}

}  // namespace
}  // namespace wk::test
