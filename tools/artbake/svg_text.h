#pragma once
#include <string>
#include <vector>

#include "colour.h"
#include "rng.h"

namespace wk::art {

// Small helpers for generators that draw with code.

// Returns "{{name}}", a palette reference the expander fills in.
std::string PaletteRef(const std::string& name);
// Returns c as hex after muting it: amount 0 keeps it, 1 turns it fully grey; always a little warm.
std::string Muted(const Colour& c, double amount);
// Returns the colour parsed from "#rrggbb"; throws on anything else.
Colour Hex(const std::string& text);

// A closed path under the curve y(x) sampled across [0, width], down to bottom; the curve is periodic in width
// (whole-number frequencies), so the shape joins itself when tiled left to right.
struct Wave final {
    double base;
    std::vector<double> amplitude;  // one per frequency 1, 2, 3 ...
    std::vector<double> phase;
};
// Returns y of the wave at x for a strip width wide.
double WaveY(const Wave& wave, double x, double width);
// Returns a wave with random phases: amplitudes shrink with frequency so ridges look natural.
Wave RandomWave(Rng& rng, double base, double height, int frequencies, int firstFrequency = 1);
// Returns the SVG path data of the area under the wave down to bottom; its sides and floor lie outside
// [0, width] x [.., bottom], so only the curve's own outline shows.
std::string WavePath(const Wave& wave, double width, double bottom, double step = 12.0);

// Calls draw(x) for x and for its copies one width to either side when an object of half-width reach would
// cross the strip's edge, so scattered things tile seamlessly.
template <typename Draw>
std::string Wrapped(double x, double reach, double width, Draw draw) {
    std::string out = draw(x);
    if (x - reach < 0) out += draw(x + width);
    if (x + reach > width) out += draw(x - width);
    return out;
}

}  // namespace wk::art
