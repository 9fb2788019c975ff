// Weather overlays: a sheet of rain streaks or snowflakes that tiles both ways, so the game can scroll it down
// and across the play area for "Rainfall" and "Snowfall".
#include <fmt/format.h>

#include <string>

#include "generators.h"
#include "rng.h"

namespace wk::art {
namespace {

constexpr int kRainStreaks = 140;
constexpr int kSnowFlakes = 90;

// Draws one element at (x, y) and its copies across every edge it crosses, so the sheet tiles both ways.
template <typename Draw>
std::string Tiled(double x, double y, double reach, double w, double h, Draw draw) {
    std::string out;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const double cx = x + dx * w, cy = y + dy * h;
            if (cx + reach < 0 || cx - reach > w || cy + reach < 0 || cy - reach > h) continue;
            out += draw(cx, cy);
        }
    }
    return out;
}

}  // namespace

std::string GenerateWeather(const BakeJob& job) {
    const double w = job.width, h = job.height;
    const bool snow = job.vars.contains("kind") && job.vars.at("kind") == "snow";
    Rng rng(snow ? 2718u : 3141u);
    std::string svg = SvgOpen(job.width, job.height);
    if (!snow) {
        for (int i = 0; i < kRainStreaks; ++i) {
            const double x = rng.Range(0, w), y = rng.Range(0, h), len = rng.Range(40, 90), a = rng.Range(0.35, 0.75);
            svg += Tiled(x, y, len, w, h, [&](double cx, double cy) {
                return fmt::format(
                    R"svg(<path d="M{:.1f} {:.1f} l-{:.1f} {:.1f}" stroke="#dff2ff" stroke-width="{:.1f}" stroke-linecap="round" opacity="{:.2f}"/>)svg",
                    cx, cy, len * 0.25, len, rng.Range(2.5, 4.5), a);
            });
        }
    } else {
        for (int i = 0; i < kSnowFlakes; ++i) {
            const double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(3, 9), a = rng.Range(0.6, 1.0);
            svg += Tiled(x, y, r, w, h, [&](double cx, double cy) {
                return fmt::format(
                    R"svg(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="#ffffff" stroke="#b8d8f0" stroke-width="1.5" opacity="{:.2f}"/>)svg",
                    cx, cy, r, a);
            });
        }
    }
    return svg + "</svg>";
}

}  // namespace wk::art
