#include "colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wk::art {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Shadows lean towards this violet and highlights towards this cream: the palette's light comes from the warm
// upper left.
// Shadows multiply by a rosy violet filter (red and blue kept more than green), so yellows turn amber rather
// than olive and blues deepen towards indigo. Near-grey colours (whites, bone, snow, steel) take a neutral
// cool filter instead, so a white never shades pink.
constexpr double kShadeRed = 0.80;
constexpr double kShadeGreen = 0.66;
constexpr double kShadeBlue = 0.78;
constexpr double kNeutralRed = 0.74;
constexpr double kNeutralGreen = 0.73;
constexpr double kNeutralBlue = 0.79;
constexpr double kSaturationForFullFilter = 0.4;
constexpr Colour kShadowTint{58, 36, 92};
constexpr Colour kLightTint{255, 248, 222};
constexpr double kShadeTint = 0.06;
constexpr double kLightMix = 0.38;

}  // namespace

bool Colour::Parse(std::string_view text, Colour& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    int d[6] = {};
    if (text.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            const int v = HexDigit(text[i]);
            if (v < 0) return false;
            d[2 * i] = v;
            d[2 * i + 1] = v;
        }
    } else if (text.size() == 6) {
        for (int i = 0; i < 6; ++i) {
            d[i] = HexDigit(text[i]);
            if (d[i] < 0) return false;
        }
    } else {
        return false;
    }
    out = Colour{d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]};
    return true;
}

std::string Colour::Hex() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", std::clamp(r, 0, 255), std::clamp(g, 0, 255),
                  std::clamp(b, 0, 255));
    return buf;
}

Colour Colour::Mix(const Colour& other, double t) const {
    auto lerp = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return Colour{lerp(r, other.r), lerp(g, other.g), lerp(b, other.b)};
}

Colour Colour::Shade(double amount) const {
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double saturation = hi == 0 ? 0.0 : static_cast<double>(hi - lo) / hi;
    const double rosy = std::min(1.0, saturation / kSaturationForFullFilter);
    auto filter = [rosy](double neutral, double tinted) { return neutral + (tinted - neutral) * rosy; };
    auto scale = [amount](int v, double k) { return static_cast<int>(std::lround(v * (1.0 - (1.0 - k) * amount))); };
    const Colour dark{scale(r, filter(kNeutralRed, kShadeRed)), scale(g, filter(kNeutralGreen, kShadeGreen)),
                      scale(b, filter(kNeutralBlue, kShadeBlue))};
    return dark.Mix(kShadowTint, kShadeTint * amount);
}

Colour Colour::Light(double amount) const { return Mix(kLightTint, kLightMix * amount); }

}  // namespace wk::art
