#include "synth/mixdown.h"

#include <algorithm>
#include <cmath>

namespace wk::synth {

namespace {
constexpr double kFullScale = 32767.0;
constexpr double kSilenceDb = -120.0;
// A one-shot ends where it stays this far below its peak.
constexpr double kTrimBelowPeakDb = -60.0;
// Short fades that keep cuts from clicking.
constexpr double kEndFadeSeconds = 0.01;
constexpr double kTailFadeSeconds = 0.05;
// DC blocker pole: passes everything above a few Hz.
constexpr double kDcPole = 0.9995;

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Passes changes between samples and lets a constant level die away: a steady input falls to about
// 37% after 2000 samples.
void RemoveOffset(Buffer& samples) {
    double previous_in = 0.0;
    double previous_out = 0.0;
    for (float& sample : samples) {
        const double out = sample - previous_in + kDcPole * previous_out;
        previous_in = sample;
        previous_out = out;
        sample = static_cast<float>(out);
    }
}

// Fades the range from begin up to but not including end. Three samples get factors 3/4, 2/4 and
// 1/4; an empty range changes nothing.
void FadeOutLast(Buffer& samples, std::size_t begin, std::size_t end) {
    const std::size_t fade = end - begin;
    for (std::size_t i = begin; i < end; ++i) {
        samples[i] *= static_cast<float>(static_cast<double>(end - i) / static_cast<double>(fade + 1));
    }
}

float Peak(const Buffer& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Where the sound ends on every side, at least 60 dB below the loudest side's peak.
std::size_t SoundingEnd(const std::vector<Buffer*>& sides) {
    float peak = 0.0f;
    for (const Buffer* side : sides) peak = std::max(peak, Peak(*side));
    const float floor = peak * static_cast<float>(DbToGain(kTrimBelowPeakDb));
    std::size_t last = 0;
    for (const Buffer* side : sides) {
        std::size_t end = side->size();
        while (end > 0 && std::abs((*side)[end - 1]) <= floor) --end;
        last = std::max(last, end);
    }
    return last;
}
}  // namespace

void WrapTail(Buffer& samples, std::size_t loop_length) {
    if (loop_length == 0) return;
    if (samples.size() < loop_length) samples.resize(loop_length, 0.0f);
    // A tail longer than the loop wraps repeatedly: with a loop of 4, samples 4 and 8 both add to
    // sample 0.
    for (std::size_t i = loop_length; i < samples.size(); ++i) samples[i % loop_length] += samples[i];
    samples.resize(loop_length);
}

std::vector<std::int16_t> FinishClip(RenderedClip clip, double peak_dbfs) {
    std::vector<Buffer*> sides{&clip.samples};
    if (!clip.right.empty()) {
        const std::size_t length = std::max(clip.samples.size(), clip.right.size());
        clip.samples.resize(length, 0.0f);
        clip.right.resize(length, 0.0f);
        sides.push_back(&clip.right);
    }
    // Cut first: the offset filter's own slow settling would otherwise count as sound.
    const std::size_t cut = clip.loop_length > 0 ? 0 : SoundingEnd(sides) + SecondsToSamples(kEndFadeSeconds);
    float peak = 0.0f;
    for (Buffer* side : sides) {
        Buffer& samples = *side;
        if (clip.loop_length > 0) {
            RemoveOffset(samples);
            if (samples.size() > clip.loop_length) {
                const std::size_t tail = samples.size() - clip.loop_length;
                FadeOutLast(samples, samples.size() - std::min(tail, SecondsToSamples(kTailFadeSeconds)),
                            samples.size());
            }
            WrapTail(samples, clip.loop_length);
        } else {
            samples.resize(std::min(samples.size(), cut));
            RemoveOffset(samples);
            FadeOutLast(samples, samples.size() - std::min(samples.size(), SecondsToSamples(kEndFadeSeconds)),
                        samples.size());
        }
        peak = std::max(peak, Peak(samples));
    }
    const double gain = peak > 0.0f ? DbToGain(std::min(peak_dbfs, -0.1)) * kFullScale / peak : 0.0;
    const std::size_t frames = clip.samples.size();
    std::vector<std::int16_t> out(frames * sides.size());
    for (std::size_t i = 0; i < frames; ++i)
        for (std::size_t c = 0; c < sides.size(); ++c)
            out[i * sides.size() + c] =
                static_cast<std::int16_t>(std::clamp(std::lround((*sides[c])[i] * gain), -32767L, 32767L));
    return out;
}

double PeakDbfs(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // Silence reports -120, as its logarithm would be minus infinity.
    return peak == 0 ? kSilenceDb : 20.0 * std::log10(peak / kFullScale);
}

}  // namespace wk::synth
