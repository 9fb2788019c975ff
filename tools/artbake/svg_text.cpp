/*
 * Builds colour text and wave outlines for generators that draw with code. RandomWave fills a Wave
 * from the seeded generator, WaveY evaluates it and WavePath samples WaveY into path data.
 */
#include "svg_text.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace wk::art {

std::string PaletteRef(const std::string& name) { return "{{" + name + "}}"; }

std::string Muted(const Colour& c, double amount) {
    // The weights add up to 100: for 200, 100, 50 this is 12450 / 100 = 124, and the warm grey
    // becomes 132, 126, 118.
    const int grey = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
    const Colour warmGrey{grey + 8, grey + 2, grey - 6};
    return c.Mix(warmGrey, amount).Hex();
}

Colour Hex(const std::string& text) {
    Colour c;
    if (!Colour::Parse(text, c)) throw std::runtime_error("not a colour: " + text);
    return c;
}

double WaveY(const Wave& wave, double x, double width) {
    double y = wave.base;
    // Entry i has frequency i + 1, and phase needs an entry for each amplitude. With base 100,
    // amplitude 10, phase 0 and width 400, x = 100 gives 110, which is lower in the picture
    // because SVG y grows downwards.
    for (size_t i = 0; i < wave.amplitude.size(); ++i) {
        y += wave.amplitude[i] *
             std::sin(2.0 * std::numbers::pi * static_cast<double>(i + 1) * x / width + wave.phase[i]);
    }
    return y;
}

Wave RandomWave(Rng& rng, double base, double height, int frequencies, int firstFrequency) {
    Wave wave{base, {}, {}};
    // Frequencies below firstFrequency get amplitude 0 to keep index and frequency in step: 3
    // frequencies from 2 fill entries 1 to 4, the first silent. The order of the draws fixes the
    // picture for a given seed.
    for (int f = 1; f < firstFrequency + frequencies; ++f) {
        const bool used = f >= firstFrequency;
        wave.amplitude.push_back(used ? height * rng.Range(0.5, 1.0) / std::sqrt(static_cast<double>(f)) : 0.0);
        wave.phase.push_back(rng.Range(0.0, 2.0 * std::numbers::pi));
    }
    return wave;
}

std::string WavePath(const Wave& wave, double width, double bottom, double step) {
    // The sides and the floor lie a step outside the picture: an outline drawn down the picture's own edges
    // would show as a line wherever two copies meet.
    const double low = bottom + step;
    std::string d = fmt::format("M{:.1f} {:.1f}", -step, low);
    // The 0.01 absorbs rounding in the repeated additions so the last sample is not lost. step
    // must be positive or the loop never ends.
    for (double x = -step; x <= width + step + 0.01; x += step)
        d += fmt::format(" L{:.1f} {:.1f}", x, WaveY(wave, x, width));
    d += fmt::format(" L{:.1f} {:.1f} Z", width + step, low);
    return d;
}

}  // namespace wk::art
