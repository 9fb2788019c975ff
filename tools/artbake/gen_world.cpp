// Road maps, menu backgrounds and ground tiles: layered landscapes drawn by code from a seeded generator.
// Every layer is periodic across the picture's width, so each picture tiles left to right without a seam.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "generators.h"
#include "svg_text.h"

namespace wk::art {
namespace {

// Builds one landscape as SVG text, back to front, by appending each layer to a string so that
// later shapes cover earlier ones. ThemeFor picks a row of kThemes for the job, and Landscape
// turns it into sky, ridges, features, trees and bushes, sending theme colours through a Painter
// that can mute them. One Rng feeds all layers in order, so adding, removing or moving a draw
// changes everything random after it. Random values are drawn before Wrapped is called, so the
// copies of an element at the picture's edges match.
enum class Trees { kRound, kPine, kPalm, kDead, kAutumn, kSnowPine, kCrystal };
// Landscape handles these in two places: a switch before the mid ridge and separate tests after
// it. A new value needs a branch in one of them, or it draws nothing.
enum class Feature { kNone, kPyramids, kCastle, kWaterfall, kVolcano, kSea };

// The rows of kThemes fill these fields by position, so a changed order must be carried into every
// row.
struct Theme {
    const char* skyTop;
    const char* skyBottom;
    const char* far;
    const char* mid;
    // Bushes have no colour of their own: they use this one after Shade(0.4).
    const char* near;
    // Used for pines, palm leaves, dead branches, crystals and round crowns; autumn crowns get
    // their colour from AutumnLeaf instead.
    const char* foliage;
    // Adds the stars and the spot on the moon, and switches the colours of the glow, the disc and
    // the clouds.
    bool night;
    // kSnowPine also puts snow caps on the far ridge, so this choice affects more than the trees.
    Trees trees;
    Feature feature;
};

// Themes 1-8 are the road maps (8 holds the secret spot); 9-12 are only seen behind the menu.
constexpr std::array<Theme, 12> kThemes = {{
    {"#7fd0ff", "#e6f8ff", "#a9c6e6", "#92d06a", "#62ae4c", "#4f9e45", false, Trees::kRound, Feature::kNone},
    {"#9adcff", "#effff2", "#86b7a0", "#5aa05c", "#3f8646", "#2f7a48", false, Trees::kPine, Feature::kNone},
    {"#ffcf8a", "#fff3d6", "#eebd80", "#e6ad66", "#cf914e", "#5fa05a", false, Trees::kPalm, Feature::kPyramids},
    {"#a9d0f6", "#f2f8ff", "#dbe7f5", "#eaf2fa", "#cadcee", "#3f7a68", false, Trees::kSnowPine, Feature::kNone},
    {"#ffbf8c", "#fff0da", "#c8a2b0", "#dc9650", "#bc6a3c", "#e0662e", false, Trees::kAutumn, Feature::kNone},
    {"#f28e78", "#ffd99c", "#a07aa8", "#7f9262", "#5f7f4c", "#4c7a44", false, Trees::kRound, Feature::kCastle},
    {"#1c2050", "#4d3f80", "#3a3f70", "#34505a", "#263d40", "#3a3a48", true, Trees::kDead, Feature::kNone},
    {"#8ed6ff", "#e9fbff", "#a0bccc", "#8e9eae", "#5e9e5a", "#3f7f4a", false, Trees::kPine, Feature::kWaterfall},
    {"#3a1a2a", "#c8503a", "#6a3a3a", "#4a3036", "#3a2a2e", "#5a4038", true, Trees::kDead, Feature::kVolcano},
    {"#151a48", "#3a4a8a", "#34407a", "#2a4a66", "#1f3a4e", "#2a5a5a", true, Trees::kPine, Feature::kNone},
    {"#8fd8ff", "#f4fcff", "#b0d4e8", "#e8d49a", "#c8b070", "#5fa05a", false, Trees::kPalm, Feature::kSea},
    {"#1a2a4a", "#4a8aa0", "#3a5a7a", "#4a6a8a", "#2f4a66", "#7fe0f0", true, Trees::kCrystal, Feature::kNone},
}};

// Theme numbers start at 1, and a job without the variable gets theme 1. The reference points into
// the constant table, so it stays valid for the whole run.
const Theme& ThemeFor(const BakeJob& job) {
    const int n = IntVar(job, "theme", 1);
    // Checked before the subtraction and the cast to size_t: 12 maps to index 11, while 0 or 13
    // throws with the job's output in the message.
    if (n < 1 || n > static_cast<int>(kThemes.size()))
        throw std::runtime_error(job.output + ": no theme " + std::to_string(n));
    return kThemes[static_cast<size_t>(n - 1)];
}

// Call it like a function with a theme's hex string or a computed Colour; both end in Muted with
// the same strength. Colours written without it, such as the ink outlines and the stars, are not
// muted.
struct Painter {
    double mute;  // 0 full colour (road maps), higher for the calmer menu backgrounds
    std::string operator()(const char* hex) const { return Muted(Hex(hex), mute); }
    std::string operator()(const Colour& c) const { return Muted(c, mute); }
};

// An autumn crown is gold, orange or red; drawn once per tree, so a tree's copy across the edge matches it.
Colour AutumnLeaf(Rng& rng) {
    // A second draw is taken only when the first did not give gold, so the number of draws depends
    // on the result.
    return rng.Int(0, 3) == 0 ? Hex("#f2b13a") : (rng.Int(0, 2) ? Hex("#e0662e") : Hex("#c8402e"));
}

// `crown` is the colour of round and autumn crowns.
std::string Tree(Trees kind, double x, double y, double s, const Painter& paint, const Theme& theme,
                 const Colour& crown) {
    const std::string ink = PaletteRef("ink");
    const Colour leaf = Hex(theme.foliage);
    const std::string f = paint(leaf), fd = paint(leaf.Shade()), fl = paint(leaf.Light());
    const std::string trunk = paint(Hex("#8a5a34"));
    const double lw = 4.0;
    // The origin is the foot of the tree and negative y goes up. Dividing the line width by the
    // scale cancels the group's scaling: at s = 1.25 the width is 3.2, which comes out about 4
    // units wide.
    std::string g = fmt::format(
        R"svg(<g transform="translate({:.1f} {:.1f}) scale({:.2f})" stroke="{}" stroke-width="{}" stroke-linejoin="round">)svg",
        x, y, s, ink, lw / s);
    switch (kind) {
        case Trees::kRound:
        case Trees::kAutumn: {
            const Colour& c = crown;
            g += fmt::format(R"svg(<rect x="-7" y="-40" width="14" height="42" fill="{}"/>)svg", trunk);
            g += fmt::format(
                R"svg(<circle cx="-16" cy="-52" r="24" fill="{0}"/><circle cx="16" cy="-54" r="24" fill="{0}"/><circle cx="0" cy="-76" r="28" fill="{1}"/>)svg",
                paint(c.Shade()), paint(c));
            g += fmt::format(R"svg(<circle cx="-8" cy="-84" r="9" fill="{}" stroke="none"/>)svg", paint(c.Light()));
            break;
        }
        case Trees::kPine:
        case Trees::kSnowPine:
            g += fmt::format(R"svg(<rect x="-6" y="-24" width="12" height="26" fill="{}"/>)svg", trunk);
            g += fmt::format(
                R"svg(<path d="M-34 -20 L0 -70 L34 -20 Z" fill="{0}"/><path d="M-28 -48 L0 -96 L28 -48 Z" fill="{1}"/><path d="M-20 -76 L0 -118 L20 -76 Z" fill="{1}"/>)svg",
                fd, f);
            // The snow lies over the finished green shape, so it has to follow the three tiers.
            if (kind == Trees::kSnowPine) {
                g += fmt::format(
                    R"svg(<path d="M-12 -92 L0 -118 L12 -92 L6 -88 L0 -94 L-6 -88 Z M-18 -58 L-6 -72 L4 -64 L14 -72 L22 -60 Z" fill="{}"/>)svg",
                    paint(Hex("#fbfdff")));
            }
            break;
        case Trees::kPalm:
            // The trunk is an open line, so its outline comes from stroking it twice: 14 wide in
            // ink, then 8 wide in the trunk colour, which leaves 3 units of ink on each side.
            // Unlike the group's outline, these widths grow with the tree.
            g += fmt::format(
                R"svg(<path d="M-4 0 C-6 -40 4 -80 14 -110" fill="none" stroke="{0}" stroke-width="{1:.1f}"/><path d="M-4 0 C-6 -40 4 -80 14 -110" fill="none" stroke="{2}" stroke-width="{3:.1f}"/>)svg",
                ink, 14.0, trunk, 8.0);
            // Five copies of one leaf turn about the trunk's tip at (14, -110): a + 90 gives -70,
            // -35, 0, 35 and 70 degrees.
            for (int i = 0; i < 5; ++i) {
                const double a = -160 + i * 35;
                g += fmt::format(
                    R"svg(<path d="M14 -110 q24 -10 48 10 q-24 -4 -48 -10 Z" fill="{}" transform="rotate({} 14 -110)"/>)svg",
                    i % 2 ? f : fd, a + 90);
            }
            break;
        case Trees::kDead:
            // Outlined by a double stroke like the palm trunk, 12 under 6. Both paths must stay
            // identical, or the outline no longer follows the branches.
            g += fmt::format(
                R"svg(<path d="M0 0 L0 -70 M0 -40 L-24 -66 M0 -54 L22 -80 M-12 -53 L-18 -80 M12 -66 L30 -70" fill="none" stroke="{}" stroke-width="{:.1f}" stroke-linecap="round"/>)svg",
                ink, 12.0);
            g += fmt::format(
                R"svg(<path d="M0 0 L0 -70 M0 -40 L-24 -66 M0 -54 L22 -80 M-12 -53 L-18 -80 M12 -66 L30 -70" fill="none" stroke="{}" stroke-width="{:.1f}" stroke-linecap="round"/>)svg",
                f, 6.0);
            break;
        case Trees::kCrystal:
            g += fmt::format(
                R"svg(<path d="M-10 0 L-16 -50 L-4 -86 L8 -50 L4 0 Z" fill="{0}"/><path d="M6 0 L12 -40 L26 -60 L30 -30 L22 0 Z" fill="{1}"/><path d="M-24 0 L-30 -28 L-20 -44 L-12 -20 L-14 0 Z" fill="{1}"/>)svg",
                f, fl);
            break;
    }
    return g + "</g>";
}

// The shaded ellipse is the underside, and the three circles cover it from above. Opacity sits on
// the group, so overlaps inside one cloud do not show through.
std::string Cloud(double x, double y, double s, const Painter& paint, bool night) {
    const std::string c = paint(night ? Hex("#6a6aa0") : Hex("#ffffff"));
    const std::string cs = paint(night ? Hex("#4a4a80") : Hex("#dfeaf6"));
    return fmt::format(
        R"svg(<g transform="translate({:.1f} {:.1f}) scale({:.2f})" opacity="0.92"><ellipse cx="0" cy="8" rx="92" ry="22" fill="{}"/><circle cx="-40" cy="-4" r="30" fill="{}"/><circle cx="6" cy="-20" r="40" fill="{}"/><circle cx="48" cy="-2" r="28" fill="{}"/></g>)svg",
        x, y, s, cs, c, c, c);
}

// A whole landscape: sky, far ridge, a feature, mid ridge with trees, near ridge with bushes.
std::string Landscape(const BakeJob& job, double mute, bool secret) {
    const Theme& theme = ThemeFor(job);
    const Painter paint{mute};
    const double w = job.width, h = job.height;
    // Orientation comes from the job's size, not from which generator was called, and a square
    // picture counts as landscape. It selects the proportions, counts and scales below.
    const bool portrait = h > w;
    // Theme 8 gives the seed 63355 in landscape and 63369 in portrait. `secret` is not part of the
    // seed, so a map with it keeps the same clouds, far ridge and mid ridge as the map without it.
    Rng rng(static_cast<std::uint64_t>(IntVar(job, "theme", 1)) * 7919u + (portrait ? 17u : 3u));
    const std::string ink = PaletteRef("ink");

    std::string svg = SvgOpen(job.width, job.height);
    // Absolute units end the gradient above the bottom edge: at height 1000 in landscape it runs
    // to y = 600, and below that the last colour continues.
    svg += fmt::format(
        R"svg(<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{:.0f}"><stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)svg",
        h * (portrait ? 0.75 : 0.6), paint(theme.skyTop), paint(theme.skyBottom));
    svg += fmt::format(
        R"svg(<radialGradient id="sunglow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="{0}" stop-opacity="0.7"/><stop offset="100%" stop-color="{0}" stop-opacity="0"/></radialGradient></defs>)svg",
        paint(theme.night ? "#c8d8ff" : "#fff2b0"));
    svg += fmt::format(R"svg(<rect x="0" y="0" width="{}" height="{}" fill="url(#sky)"/>)svg", job.width, job.height);

    // Fraction of the height at which the far ridge has its base. Stars are placed above this
    // level, and cloud centres stay at least 0.12 h above it.
    const double horizon = portrait ? 0.56 : 0.42;
    if (theme.night) {
        for (int i = 0; i < (portrait ? 140 : 120); ++i) {
            const double sx = rng.Range(0, w), sy = rng.Range(0, h * horizon), r = rng.Range(1.2, 3.2),
                         shine = rng.Range(0.5, 1.0);
            svg += Wrapped(sx, r, w, [&](double xx) {
                return fmt::format(
                    R"svg(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="#fffbe6" opacity="{:.2f}"/>)svg", xx, sy, r,
                    shine);
            });
        }
    }
    // Sun or moon, once per picture.
    const double cx = w * 0.7, cy = h * (portrait ? 0.2 : 0.18), cr = portrait ? 110 : 60;
    // The disc is drawn without Wrapped, so its glow must fit between 0.7 w and the right edge.
    // The radius is 60 * 2.6 = 156 in landscape, which needs a width of 520, and 286 in portrait,
    // which needs about 954.
    svg += fmt::format(
        R"svg(<circle cx="{:.0f}" cy="{:.0f}" r="{:.0f}" fill="url(#sunglow)"/><circle cx="{:.0f}" cy="{:.0f}" r="{:.0f}" fill="{}" stroke="{}" stroke-width="5"/>)svg",
        cx, cy, cr * 2.6, cx, cy, cr, paint(theme.night ? "#f4f1e0" : "#fff4b8"), ink);
    if (theme.night)
        svg += fmt::format(R"svg(<circle cx="{:.0f}" cy="{:.0f}" r="{:.0f}" fill="{}" opacity="0.5"/>)svg",
                           cx - cr * 0.3, cy + cr * 0.2, cr * 0.25, paint("#c8c2a8"));
    const int clouds = portrait ? 7 : 6;
    for (int i = 0; i < clouds; ++i) {
        // Each cloud keeps to its own slot, which spreads them over the sky: with w = 1200 and six
        // clouds, cloud 2 lands between 420 and 580.
        const double x = (i + rng.Range(0.1, 0.9)) * w / clouds, y = rng.Range(h * 0.06, h * (horizon - 0.12)),
                     s = rng.Range(0.8, 1.5) * (portrait ? 1.6 : 1.0);
        svg += Wrapped(x, 150 * s, w, [&](double xx) { return Cloud(xx, y, s, paint, theme.night); });
    }

    // far ridge: mountains, no outline, hazy
    const Colour far = Hex(theme.far);
    const Wave farWave = RandomWave(rng, h * horizon, h * (portrait ? 0.06 : 0.11), 7, 2);
    svg += fmt::format(R"svg(<path d="{}" fill="{}"/>)svg", WavePath(farWave, w, h), paint(far));
    // The same contour again, 0.05 h lower and in another shade, gives the ridge depth. Reusing
    // amplitude and phase keeps the two lines parallel.
    svg += fmt::format(R"svg(<path d="{}" fill="{}" opacity="0.55"/>)svg",
                       WavePath(Wave{farWave.base + h * 0.05, farWave.amplitude, farWave.phase}, w, h),
                       paint(far.Shade(0.5)));
    if (theme.trees == Trees::kSnowPine) {
        // snow caps on the far peaks
        for (double x = 0; x < w; x += w / 9) {
            // Finds the highest point in this ninth of the width by sampling every 8 units. A
            // smaller y is higher, so top starts at the picture's bottom edge and only moves up.
            double best = x, top = h;
            for (double t = x; t < x + w / 9; t += 8) {
                const double y = WaveY(farWave, t, w);
                if (y < top) {
                    top = y;
                    best = t;
                }
            }
            // The cap spreads 34 units to either side of its tip, hence the reach of 34.
            svg += Wrapped(best, 34, w, [&](double xx) {
                return fmt::format(
                    R"svg(<path d="M{:.0f} {:.0f} l-34 30 l14 -4 l10 10 l10 -10 l10 10 l10 -10 l14 4 Z" fill="{}"/>)svg",
                    xx, top, paint("#ffffff"));
            });
        }
    }

    // Shared ground level: the features before the ridge, the sea and the waterfall's foot are
    // placed from it, so changing it moves them along with the ridge.
    const double midBase = h * (portrait ? 0.68 : 0.6);
    const Wave midWave = RandomWave(rng, midBase, h * (portrait ? 0.03 : 0.06), 5, 2);
    const Colour mid = Hex(theme.mid);

    // features sit behind the mid ridge
    switch (theme.feature) {
        case Feature::kPyramids:
            for (int i = 0; i < 3; ++i) {
                // The centres fall at 0.2, 0.53 and 0.86 of the width, with the middle pyramid
                // larger. The second path repaints the right half darker as the shaded side.
                const double px = w * (0.2 + 0.33 * i), ps = (i == 1 ? 1.3 : 0.9) * (portrait ? 1.6 : 1.0),
                             py = midBase + 10;
                svg += fmt::format(
                    R"svg(<path d="M{0:.0f} {1:.0f} l{2:.0f} -{3:.0f} l{2:.0f} {3:.0f} Z" fill="{4}" stroke="{6}" stroke-width="4"/><path d="M{5:.0f} {1:.0f} l0 -{3:.0f} l{2:.0f} {3:.0f} Z" fill="{7}"/>)svg",
                    px - 120 * ps, py, 120 * ps, 110 * ps, paint("#f0c070"), px, ink, paint("#d09a50"));
            }
            break;
        case Feature::kCastle: {
            // The shapes below use local units with the ground near y = 0. The outline is not
            // divided by the scale here, so a width of 4 becomes 7.2 in portrait.
            const double bx = w * 0.32, by = midBase - 20, s = portrait ? 1.8 : 1.1;
            svg += fmt::format(
                R"svg(<g transform="translate({:.0f} {:.0f}) scale({:.2f})" stroke="{}" stroke-width="4" stroke-linejoin="round">)svg",
                bx, by, s, ink);
            svg += fmt::format(
                R"svg(<rect x="-90" y="-90" width="180" height="100" fill="{0}"/><rect x="-120" y="-150" width="50" height="160" fill="{0}"/><rect x="70" y="-150" width="50" height="160" fill="{0}"/><rect x="-30" y="-190" width="60" height="200" fill="{1}"/>)svg",
                paint("#b8a8c8"), paint("#c8b8d8"));
            svg += fmt::format(
                R"svg(<path d="M-128 -150 L-95 -200 L-62 -150 Z M62 -150 L95 -200 L128 -150 Z M-38 -190 L0 -250 L38 -190 Z" fill="{}"/><path d="M0 -250 L0 -280 L24 -272 L0 -264" fill="{}"/>)svg",
                paint("#6a5a9a"), paint("#e0402e"));
            svg += fmt::format(
                R"svg(<rect x="-14" y="-40" width="28" height="50" rx="14" fill="{0}"/><rect x="-8" y="-150" width="16" height="24" rx="8" fill="{1}"/><rect x="-103" y="-120" width="14" height="20" rx="7" fill="{1}"/><rect x="89" y="-120" width="14" height="20" rx="7" fill="{1}"/></g>)svg",
                paint("#4a3a5a"), paint("#ffe080"));
            break;
        }
        case Feature::kVolcano: {
            const double vx = w * 0.45, vy = midBase + 20, s = portrait ? 1.8 : 1.2;
            // Order matters inside the group: the cone, its glowing rim, the stream down the
            // slope, then the smoke. The puffs have a group of their own so that they fade as one
            // shape.
            svg += fmt::format(
                R"svg(<g transform="translate({:.0f} {:.0f}) scale({:.2f})" stroke="{}" stroke-width="4" stroke-linejoin="round"><path d="M-260 0 L-60 -220 L60 -220 L260 0 Z" fill="{}"/><path d="M-60 -220 L60 -220 L30 -190 L10 -200 L-10 -186 L-36 -200 Z" fill="{}"/><path d="M-10 -186 C-20 -140 -50 -110 -40 -60 L-20 -60 C-26 -110 0 -150 10 -200 Z" fill="{}"/><g fill="{}" opacity="0.7"><circle cx="-10" cy="-250" r="34"/><circle cx="26" cy="-290" r="42"/><circle cx="-20" cy="-330" r="50"/><circle cx="30" cy="-380" r="58"/></g></g>)svg",
                vx, vy, s, ink, paint("#5a3a3a"), paint("#ff8a3a"), paint("#ff6a2a"), paint("#6a5a60"));
            break;
        }
        // The sea and the waterfall also land here: they lie in front of the mid ridge, so they
        // are painted after it.
        default:
            break;
    }

    svg += fmt::format(R"svg(<path d="{}" fill="{}" stroke="{}" stroke-width="4"/>)svg", WavePath(midWave, w, h),
                       paint(mid), paint(mid.Shade(1.4)));
    if (theme.feature == Feature::kSea) {
        const double sy = midBase + h * 0.04;
        svg += fmt::format(R"svg(<rect x="0" y="{:.0f}" width="{}" height="{:.0f}" fill="{}"/>)svg", sy, job.width,
                           h - sy, paint("#4aa8e0"));
        for (int i = 0; i < 24; ++i) {
            // Ripples keep to a band below the shoreline. In landscape sy is 0.64 h, so the lowest
            // lies at 0.76 h, just above the near ridge's base at 0.78 h.
            const double wx = rng.Range(0, w), wy = rng.Range(sy + 20, sy + h * 0.12);
            svg += Wrapped(wx, 40, w, [&](double xx) {
                return fmt::format(
                    R"svg(<path d="M{:.0f} {:.0f} q20 -10 40 0" fill="none" stroke="{}" stroke-width="5" stroke-linecap="round"/>)svg",
                    xx, wy, paint("#dff4ff"));
            });
        }
    }

    // the waterfall and, on the secret map, the glinting cave beside it
    if (theme.feature == Feature::kWaterfall) {
        // The top follows the ridge at this x, while the foot is set from midBase. The tree loop
        // repeats the 0.38 to keep trees off the water, so both must change together.
        const double fx = w * 0.38, top = WaveY(midWave, fx, w) - h * (portrait ? 0.08 : 0.18),
                     bottom = midBase + h * (portrait ? 0.05 : 0.12);
        // a rock shoulder the water pours from
        svg += fmt::format(
            R"svg(<path d="M{0:.0f} {1:.0f} L{2:.0f} {3:.0f} Q{4:.0f} {5:.0f} {6:.0f} {3:.0f} L{7:.0f} {1:.0f} Z" fill="{8}" stroke="{9}" stroke-width="4" stroke-linejoin="round"/><path d="M{10:.0f} {11:.0f} l30 40 M{12:.0f} {13:.0f} l-24 50" stroke="{14}" stroke-width="5" stroke-linecap="round"/>)svg",
            fx - 150, bottom, fx - 110, top - 10, fx, top - 40, fx + 110, fx + 150, paint("#7e8e9e"), ink, fx - 100,
            top + 40, fx + 110, top + 70, paint("#66768a"));
        svg += fmt::format(
            R"svg(<path d="M{0:.0f} {1:.0f} L{2:.0f} {1:.0f} L{2:.0f} {3:.0f} L{0:.0f} {3:.0f} Z" fill="{4}" stroke="{5}" stroke-width="4"/>)svg",
            fx - 40, top, fx + 40, bottom, paint("#8fd8f8"), ink);
        // The streaks run from fx - 28 to fx + 27, inside the 80-unit width of the water. The
        // remainders stagger their ends: the last starts at top + 38 and stops at bottom - 50.
        for (int i = 0; i < 6; ++i) {
            svg += fmt::format(
                R"svg(<path d="M{0:.0f} {1:.0f} L{0:.0f} {2:.0f}" stroke="{3}" stroke-width="6" stroke-linecap="round"/>)svg",
                fx - 28 + i * 11, top + 10 + (i % 3) * 14, bottom - 20 - (i % 2) * 30, paint("#f0fbff"));
        }
        svg += fmt::format(R"svg(<ellipse cx="{:.0f}" cy="{:.0f}" rx="110" ry="22" fill="{}"/>)svg", fx, bottom,
                           paint("#dff6ff"));
        // Nested in the waterfall branch, so the cave appears only on a theme with that feature.
        if (secret) {
            // The secret spot: a dark cave mouth with a crystal glint, at (0.62 w, 0.50 h).
            const double sx = w * 0.62, sy = h * 0.5;
            // At scale 1.6 the outer rock reaches 112 units to each side, which is about the
            // 110-unit gap the tree loop leaves around 0.62 w.
            svg += fmt::format(
                R"svg(<g transform="translate({:.0f} {:.0f}) scale(1.6)" stroke="{}" stroke-width="5" stroke-linejoin="round"><path d="M-70 40 C-70 -30 -40 -56 0 -56 C40 -56 70 -30 70 40 Z" fill="{}"/><path d="M-50 40 C-50 -14 -30 -36 0 -36 C30 -36 50 -14 50 40 Z" fill="{}"/><path d="M-10 30 L-4 -6 L6 -18 L14 8 L10 30 Z M12 30 L22 4 L30 30 Z" fill="{}"/></g>)svg",
                sx, sy, ink, paint("#6e7a8a"), paint("#1e1a2e"), paint("#9ff0ff"));
            // These SVG comments are instructions for the expander, so their spelling matters.
            // They stand outside the cave's scaled group and therefore use picture coordinates.
            svg += "<!--use sparkle x=" + fmt::format("{:.0f}", sx + 6) + " y=" + fmt::format("{:.0f}", sy - 40) +
                   " s=3-->";
            svg += "<!--use sparkle x=" + fmt::format("{:.0f}", sx + 70) + " y=" + fmt::format("{:.0f}", sy - 80) +
                   " s=1.8-->";
        }
    }

    // trees along the mid ridge
    const int treeCount = portrait ? 9 : 16;
    for (int i = 0; i < treeCount; ++i) {
        // One tree per slot, as with the clouds. The position is drawn before the skips below, but
        // size and crown colour only after them, so a skipped tree shifts the random sequence for
        // the later trees, the near ridge and the bushes.
        const double tx = (i + rng.Range(0.15, 0.85)) * w / treeCount;
        if (theme.feature == Feature::kWaterfall && std::abs(tx - w * 0.38) < 90) continue;
        if (secret && std::abs(tx - w * 0.62) < 110) continue;
        const double ts = rng.Range(0.8, 1.25) * (portrait ? 1.7 : 1.0);
        // Sinks the foot 6 units below the ridge line, so no gap shows under a tree on a slope.
        const double ty = WaveY(midWave, tx, w) + 6;
        // Only autumn themes spend random draws here.
        const Colour crown = theme.trees == Trees::kAutumn ? AutumnLeaf(rng) : Hex(theme.foliage);
        svg += Wrapped(tx, 60 * ts, w, [&](double xx) { return Tree(theme.trees, xx, ty, ts, paint, theme, crown); });
    }

    // near ridge with bushes
    const Colour nearC = Hex(theme.near);
    // Painted after the trees and the water, so it covers the lower part of both where they
    // overlap.
    const Wave nearWave = RandomWave(rng, h * (portrait ? 0.84 : 0.78), h * (portrait ? 0.015 : 0.03), 4, 3);
    svg += fmt::format(R"svg(<path d="{}" fill="{}" stroke="{}" stroke-width="5"/>)svg", WavePath(nearWave, w, h),
                       paint(nearC), ink);
    const int bushes = portrait ? 8 : 14;
    for (int i = 0; i < bushes; ++i) {
        const double bx = (i + rng.Range(0.2, 0.8)) * w / bushes, by = WaveY(nearWave, bx, w) + 4,
                     bs = rng.Range(0.7, 1.2) * (portrait ? 1.6 : 1.0);
        const Colour b = nearC.Shade(0.4);
        // The bush is about 44 units wide on each side, and a reach of 50 adds room for its bulge
        // and outline. The stroke is divided by the scale as in Tree.
        svg += Wrapped(bx, 50 * bs, w, [&](double xx) {
            return fmt::format(
                R"svg(<g transform="translate({:.0f} {:.0f}) scale({:.2f})" stroke="{}" stroke-width="{:.1f}"><path d="M-44 0 C-50 -24 -26 -34 -14 -26 C-8 -46 24 -46 26 -26 C40 -32 54 -18 44 0 Z" fill="{}"/></g>)svg",
                xx, by, bs, ink, 4 / bs, paint(b));
        });
    }
    if (portrait) {
        // A soft vignette keeps the menu's buttons readable over the picture.
        svg += fmt::format(
            R"svg(<defs><radialGradient id="vignette" cx="50%" cy="45%" r="75%"><stop offset="60%" stop-color="#1a1020" stop-opacity="0"/><stop offset="100%" stop-color="#1a1020" stop-opacity="0.45"/></radialGradient></defs><rect x="0" y="0" width="{}" height="{}" fill="url(#vignette)"/>)svg",
            job.width, job.height);
    }
    return svg + "</svg>";
}

}  // namespace

// Only the presence of the variable counts, not its value.
std::string GenerateMap(const BakeJob& job) { return Landscape(job, 0.0, job.vars.contains("secret")); }

// Ignores any `secret` variable, so the cave and its gap in the trees stay off menu pictures.
std::string GenerateMenuBackground(const BakeJob& job) { return Landscape(job, 0.35, false); }

}  // namespace wk::art
