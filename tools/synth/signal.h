#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

namespace wk::synth {

// Every clip is rendered and stored at this rate: effects mono, songs stereo.
inline constexpr int kSampleRate = 44100;

// Working audio: floating-point samples of one channel, nominally in [-1, 1] before the final level is set.
using Buffer = std::vector<float>;

// Whole samples in `seconds` (rounded to nearest, never negative).
inline std::size_t SecondsToSamples(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Adds `src` into `dst` starting at `offset`, growing `dst` when needed.
inline void MixInto(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

}  // namespace wk::synth
