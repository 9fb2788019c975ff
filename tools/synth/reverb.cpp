#include "synth/reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wk::synth {

namespace {
// Mutually prime delay lengths (samples at 44.1 kHz) so the echoes never line up into a buzz.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr float kInputGain = 0.015f;
constexpr float kOutputGain = 3.0f;
constexpr float kAllPassFeedback = 0.5f;
}  // namespace

Reverb::Reverb(const ReverbParams& params, std::size_t spread)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(params.size, 0.0, 1.0))),
      damping_(static_cast<float>(0.4 * std::clamp(params.damping, 0.0, 1.0))) {
    for (std::size_t length : kCombLengths) combs_.push_back(Comb{std::vector<float>(length + spread, 0.0f)});
    for (std::size_t length : kAllPassLengths) allpasses_.push_back(AllPass{std::vector<float>(length + spread, 0.0f)});
}

double Reverb::TailSeconds() const {
    // Time for the longest comb to fall by 60 dB.
    const double trips = std::log(0.001) / std::log(static_cast<double>(feedback_));
    return trips * static_cast<double>(combs_.back().line.size()) / kSampleRate;
}

float Reverb::Step(float input) {
    float sum = 0.0f;
    for (Comb& comb : combs_) {
        const float out = comb.line[comb.pos];
        // A low-pass inside the loop: more damping makes high frequencies fade faster on each
        // trip.
        comb.store = out * (1.0f - damping_) + comb.store * damping_;
        comb.line[comb.pos] = input * kInputGain + comb.store * feedback_;
        comb.pos = (comb.pos + 1) % comb.line.size();
        sum += out;
    }
    for (AllPass& pass : allpasses_) {
        const float held = pass.line[pass.pos];
        pass.line[pass.pos] = sum + held * kAllPassFeedback;
        pass.pos = (pass.pos + 1) % pass.line.size();
        sum = held - sum;
    }
    return sum * kOutputGain;
}

Buffer Reverb::Process(const Buffer& dry) {
    Buffer wet(dry.size() + SecondsToSamples(TailSeconds()), 0.0f);
    for (std::size_t i = 0; i < wet.size(); ++i) wet[i] = Step(i < dry.size() ? dry[i] : 0.0f);
    return wet;
}

}  // namespace wk::synth
