// Ground tiles tile1..tile10: a grass verge, the road and a soil lip. The road only ever lays a tile next to
// itself, so each tile is periodic across its width: every line runs the whole width, and every detail that
// crosses an edge is drawn again one width over, so the join shows the same road as the middle does. All ten
// share the verge, road and soil lines, so the hero's feet stand the same on each.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "generators.h"
#include "svg_text.h"

namespace wk::art {
namespace {

constexpr const char* kVerge = "#7cc653";
constexpr const char* kSoil = "#8a5a3a";

struct Surface {
    const char* road;    // road colour
    const char* detail;  // colour of stones, bricks or planks
};

constexpr std::array<Surface, 10> kSurfaces = {{
    {"#c99a64", "#a87a4c"},  // 1 dirt path with pebbles and ruts
    {"#a8a49c", "#c4c0b8"},  // 2 cobblestones
    {"#c9a468", "#f6d35a"},  // 3 meadow path with flowers
    {"#ecc98a", "#d4aa68"},  // 4 sandy road
    {"#b4aa9c", "#cdc4b6"},  // 5 flagstones
    {"#9ea88e", "#7fb04a"},  // 6 mossy stones
    {"#c87a5a", "#e0906a"},  // 7 brick road
    {"#b8ab9a", "#8e8272"},  // 8 gravel
    {"#c4905c", "#e07a2e"},  // 9 autumn leaves
    {"#b07e4e", "#d39a5e"},  // 10 boardwalk planks
}};

double Verge(double x, double w) { return 34 + 6 * std::sin(2 * std::numbers::pi * 4 * x / w); }
double RoadTop(double x, double w) { return 84 + 4 * std::sin(2 * std::numbers::pi * 3 * x / w); }
double SoilTop(double x, double w) { return 300 + 5 * std::sin(2 * std::numbers::pi * 5 * x / w); }

// A band from its wavy top down past the tile's foot. Its sides lie a step outside the tile, so its outline
// never runs down the tile's edges, where it would draw a line between neighbouring tiles.
std::string Band(double w, double h, double (*top)(double, double), const std::string& fill, const std::string& ink) {
    constexpr double kStep = 12;
    std::string d = fmt::format("M{:.0f} {:.0f}", -kStep, h + 10);
    for (double x = -kStep; x <= w + kStep + 0.01; x += kStep) d += fmt::format(" L{:.1f} {:.1f}", x, top(x, w));
    d += fmt::format(" L{:.0f} {:.0f} Z", w + kStep, h + 10);
    return fmt::format(R"svg(<path d="{}" fill="{}" stroke="{}" stroke-width="5" stroke-linejoin="round"/>)svg", d,
                       fill, ink);
}

// The pitch nearest to `pitch` that fits a whole number of times into the width, so a row of cells repeats.
double FittedPitch(double pitch, double w) { return w / std::max(1.0, std::round(w / pitch)); }

// Where the cells of a row start, half a pitch apart from row to row, so that the tile's edge always crosses a
// cell well inside its sides (cells at least `narrowest` wide): no cell's outline runs down the edge.
double RowOffset(double pitch, double narrowest, int row) {
    constexpr double kClear = 18;  // past the rounded corners of the cobbles
    const double into = row % 2 == 0 ? kClear : std::min(kClear + pitch / 2, narrowest - kClear);
    return -into;
}

}  // namespace

std::string GenerateTile(const BakeJob& job) {
    const int n = IntVar(job, "surface", 1);
    if (n < 1 || n > static_cast<int>(kSurfaces.size()))
        throw std::runtime_error(job.output + ": no surface " + std::to_string(n));
    const Surface& surface = kSurfaces[static_cast<size_t>(n - 1)];
    const double w = job.width, h = job.height;
    const std::string ink = PaletteRef("ink");
    const Colour road = Hex(surface.road), detail = Hex(surface.detail);
    Rng rng(static_cast<std::uint64_t>(n) * 104729u);

    std::string svg = SvgOpen(job.width, job.height);
    svg += Band(w, h, Verge, kVerge, ink);
    // grass blades along the verge, 18 px wide every 24 px: none crosses an edge, so the edges join too
    for (double x = 3; x < w; x += 24) {
        const double y = Verge(x, w);
        svg += fmt::format(
            R"svg(<path d="M{:.0f} {:.0f} l6 -14 l4 12 l6 -10 l2 12 Z" fill="{}" stroke="{}" stroke-width="3" stroke-linejoin="round"/>)svg",
            x, y + 4, kVerge, Hex(kVerge).Shade(1.4).Hex());
    }
    svg += Band(w, h, RoadTop, road.Hex(), ink);
    const double roadBottom = 300;
    auto roadY = [&](double x, double lo, double hi) {
        return RoadTop(x, w) + lo + (roadBottom - RoadTop(x, w) - lo - hi) * rng.Range(0, 1);
    };
    const std::string dl = detail.Hex(), dd = detail.Shade().Hex(), rl = road.Light(0.5).Hex(),
                      rd = road.Shade(0.6).Hex();
    // Details inside the road are outlined in a deep tone of the road, not in ink, so the ground stays calm
    // behind the characters, who are the only things on the road with ink outlines.
    const std::string edge = road.Shade(1.5).Hex();

    switch (n) {
        case 1:
            // the ruts run the whole width, past both edges
            svg += fmt::format(
                R"svg(<path d="M-10 170 L{0:.0f} 170 M-10 230 L{0:.0f} 230" stroke="{1}" stroke-width="8"/>)svg",
                w + 10, rd);
            [[fallthrough]];
        case 8: {
            const int count = n == 8 ? 260 : 46;
            for (int i = 0; i < count; ++i) {
                const double x = rng.Range(0, w), y = roadY(x, 14, 14), r = n == 8 ? rng.Range(3, 6) : rng.Range(6, 13);
                const std::string fill = rng.Int(0, 2) ? dl : dd;
                svg += Wrapped(x, r + 4, w, [&](double at) {
                    return fmt::format(
                        R"svg(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.1f}" ry="{:.1f}" fill="{}" stroke="{}" stroke-width="{}"/>)svg",
                        at, y, r, r * 0.7, fill, edge, n == 8 ? 2 : 3);
                });
            }
            break;
        }
        case 2:
        case 6:
        case 5: {
            const double pitch = FittedPitch(n == 5 ? 126 : 68, w);
            const double cw = pitch - 6, ch = n == 5 ? 70 : 44;
            int rowIndex = 0;
            for (double row = 112; row + ch * 0.6 < roadBottom; row += ch + 6, ++rowIndex) {
                const double offset = RowOffset(pitch, cw * 0.86, rowIndex);
                for (double x = offset; x < w + offset - 1; x += pitch) {
                    const double jw = cw * rng.Range(0.86, 1.0), jh = ch * rng.Range(0.8, 1.0);
                    const std::string fill = rng.Int(0, 3) ? dl : detail.Light(0.4).Hex();
                    const bool moss = n == 6 && rng.Int(0, 3) == 0;
                    // the cell over the left edge shows its other part at the right one
                    for (double cx : {x, x + w}) {
                        if (cx + jw <= 0 || cx >= w) continue;
                        svg += fmt::format(
                            R"svg(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" rx="{:.0f}" fill="{}" stroke="{}" stroke-width="3"/>)svg",
                            cx, row, jw, jh, n == 5 ? 10.0 : 16.0, fill, edge);
                        if (moss)
                            svg += fmt::format(
                                R"svg(<path d="M{:.0f} {:.0f} q{:.0f} -14 {:.0f} 0 Z" fill="#6fae3a" stroke="{}" stroke-width="3"/>)svg",
                                cx + 4, row + 8, jw * 0.4, jw * 0.8, edge);
                    }
                }
            }
            break;
        }
        case 3:
            for (int i = 0; i < 26; ++i) {
                const double x = rng.Range(0, w), y = Verge(x, w) + rng.Range(6, 30);
                const char* petal = i % 3 == 0 ? "#ffffff" : (i % 3 == 1 ? "#f6d35a" : "#f28ab0");
                svg += Wrapped(x, 14, w, [&](double at) {
                    return fmt::format(
                        R"svg(<g transform="translate({0:.0f} {1:.0f})" stroke="{2}" stroke-width="2.5"><circle cx="0" cy="-6" r="5" fill="{3}"/><circle cx="6" cy="0" r="5" fill="{3}"/><circle cx="0" cy="6" r="5" fill="{3}"/><circle cx="-6" cy="0" r="5" fill="{3}"/><circle cx="0" cy="0" r="3.5" fill="#f7a23a"/></g>)svg",
                        at, y, edge, petal);
                });
            }
            for (int i = 0; i < 30; ++i) {
                const double x = rng.Range(0, w), y = roadY(x, 20, 20);
                svg += Wrapped(x, 10, w, [&](double at) {
                    return fmt::format(
                        R"svg(<path d="M{:.0f} {:.0f} l4 -12 l4 12" fill="none" stroke="#7cb04a" stroke-width="3" stroke-linecap="round"/>)svg",
                        at, y);
                });
            }
            break;
        case 4: {
            // wind ripples: whole waves across the width, so each line meets itself at the edges
            const double waves = std::round(w / (2 * std::numbers::pi * 40));
            for (double y = 130; y < roadBottom - 20; y += 36) {
                std::string d;
                for (double x = -12; x <= w + 12.01; x += 12)
                    d += fmt::format("{}{:.0f} {:.1f}", d.empty() ? "M" : " L", x,
                                     y + 5 * std::sin(2 * std::numbers::pi * waves * x / w + y));
                svg += fmt::format(R"svg(<path d="{}" fill="none" stroke="{}" stroke-width="3"/>)svg", d, rl);
            }
            for (int i = 0; i < 14; ++i) {
                const double x = rng.Range(0, w), y = roadY(x, 20, 20);
                svg += Wrapped(x, 34, w, [&](double at) {
                    return fmt::format(
                        R"svg(<path d="M{:.0f} {:.0f} l10 -14 l14 2 l8 12 Z" fill="{}" stroke="{}" stroke-width="3" stroke-linejoin="round"/>)svg",
                        at, y, dd, edge);
                });
            }
            break;
        }
        case 7: {
            const double pitch = FittedPitch(82, w), bw = pitch - 6;
            int rowIndex = 0;
            for (double row = 104; row + 30 < roadBottom; row += 36, ++rowIndex) {
                const double offset = RowOffset(pitch, bw, rowIndex);
                for (double x = offset; x < w + offset - 1; x += pitch) {
                    const std::string fill = rng.Int(0, 4) ? dl : dd;
                    for (double cx : {x, x + w})
                        if (cx + bw > 0 && cx < w)
                            svg += fmt::format(
                                R"svg(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="30" rx="5" fill="{}" stroke="{}" stroke-width="3"/>)svg",
                                cx, row, bw, fill, edge);
                }
            }
            break;
        }
        case 9:
            for (int i = 0; i < 70; ++i) {
                const double x = rng.Range(0, w), y = roadY(x, 10, 10);
                const char* leaf = i % 3 == 0 ? "#e0662e" : (i % 3 == 1 ? "#f2b13a" : "#c8402e");
                const double turn = rng.Range(0, 360);
                svg += Wrapped(x, 26, w, [&](double at) {
                    return fmt::format(
                        R"svg(<path d="M0 0 C6 -10 18 -10 24 0 C18 10 6 10 0 0 Z" fill="{}" stroke="{}" stroke-width="2.5" transform="translate({:.0f} {:.0f}) rotate({:.0f})"/>)svg",
                        leaf, edge, at, y, turn);
                });
            }
            break;
        case 10: {
            const double pitch = FittedPitch(58, w), pw = pitch - 6;
            // the edge runs down the middle of a plank, drawn at both sides
            for (double x = pitch / 2; x < w - 1; x += pitch) {
                const std::string fill = rng.Int(0, 3) ? dl : dd;
                for (double cx : {x, x - w})
                    if (cx + pitch > 0)
                        svg += fmt::format(
                            R"svg(<path d="M{0:.0f} {1:.0f} L{2:.0f} {1:.0f} L{2:.0f} {3:.0f} L{0:.0f} {3:.0f} Z" fill="{4}" stroke="{5}" stroke-width="3"/><circle cx="{6:.0f}" cy="{7:.0f}" r="3" fill="{5}"/><circle cx="{6:.0f}" cy="{8:.0f}" r="3" fill="{5}"/>)svg",
                            cx + 3, std::max(RoadTop(x, w), RoadTop(x + pw, w)) + 8, cx + 3 + pw, roadBottom - 6, fill,
                            edge, cx + 3 + pw / 2, RoadTop(x, w) + 22, roadBottom - 20);
            }
            break;
        }
        default:
            break;
    }
    svg += Band(w, h, SoilTop, kSoil, ink);
    for (double x = 20; x < w; x += 90) {
        svg += fmt::format(R"svg(<ellipse cx="{:.0f}" cy="{:.0f}" rx="10" ry="6" fill="#6e4630"/>)svg", x,
                           SoilTop(x, w) + 30 + 10 * std::sin(x));
    }
    return svg + "</svg>";
}

}  // namespace wk::art
