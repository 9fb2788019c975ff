/*
 * Supplies a texture for a path or sprite name, falling back to a small picture computed in code
 * when loading yields none. PainterFor picks a function from u, v to colour, and StandIn samples
 * it once per texel, then keeps the texture for later calls. Shapes are described by distances
 * that are negative inside, which Smooth turns into soft-edged coverage.
 */
#include "play/scene_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/resources.h"
#include "platform/render/texture.h"

namespace wk::SceneArt {
namespace {

struct Rgba {
    float r, g, b, a;
};
using Painter = std::function<Rgba(float u, float v)>;  // u, v in 0..1, v down

// Clamping t lets callers pass unbounded ramps, as Box does.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Coverage from a signed distance: with edge 0.02, d of -0.01 gives 1, 0 gives 0.5 and 0.01 gives
// 0.
float Smooth(float edge, float d) { return std::clamp(0.5f - d / edge, 0.f, 1.f); }

// A rounded box with a rim and a soft top light, the shape of panels, buttons and bars.
Painter Box(Rgba fill, Rgba rim, float radius, float rimWidth, float light) {
    // Captures by copy because the painter outlives this call's parameters.
    return [=](float u, float v) {
        const float dx = std::max(std::fabs(u - 0.5f) - (0.5f - radius), 0.f);
        const float dy = std::max(std::fabs(v - 0.5f) - (0.5f - radius), 0.f);
        // Depth below the outline, zero on it and capped at radius in the middle, so rimWidth must
        // stay below radius for the fill to show. With radius 0.3, the point u 0, v 0.5 has dx 0.3
        // and depth 0.
        const float inside = radius - std::sqrt(dx * dx + dy * dy);
        // Blends over 0.02 around the rim's inner edge: for a rim of 0.07, pure rim up to depth
        // 0.06 and pure fill from 0.08.
        Rgba c = Mix(rim, fill, (inside - rimWidth) / 0.02f + 0.5f);
        // Brightness runs down the picture: light 0.6 gives 1.3 at the top and 0.7 at the bottom,
        // hence the cap at 1 below.
        const float l = 1.f + light * (0.5f - v);
        c = {std::min(c.r * l, 1.f), std::min(c.g * l, 1.f), std::min(c.b * l, 1.f), c.a};
        c.a *= std::clamp(inside / 0.015f + 0.5f, 0.f, 1.f);
        return c;
    };
}

float Disc(float u, float v, float cx, float cy, float r) {
    const float d = std::sqrt((u - cx) * (u - cx) + (v - cy) * (v - cy)) - r;
    return Smooth(0.02f, d);
}

// Alpha moves towards the larger of the two, so a layer never makes what lies under it more
// transparent.
Rgba Over(Rgba base, Rgba top, float coverage) {
    return Mix(base, {top.r, top.g, top.b, std::max(base.a, top.a)}, coverage * top.a);
}

Rgba Monster(float u, float v) {
    Rgba c{0, 0, 0, 0};
    // The unequal weights flatten the circle into an ellipse, about 0.34 half-wide and 0.24
    // half-high.
    c = Over(c, {0.35f, 0.75f, 0.35f, 1},
             Smooth(0.02f, std::sqrt((u - 0.5f) * (u - 0.5f) * 0.8f + (v - 0.65f) * (v - 0.65f) * 1.6f) - 0.3f));
    c = Over(c, {1, 1, 1, 1}, Disc(u, v, 0.38f, 0.55f, 0.06f));
    c = Over(c, {0.1f, 0.1f, 0.1f, 1}, Disc(u, v, 0.36f, 0.55f, 0.03f));
    return c;
}

Painter PainterFor(Kind kind) {
    switch (kind) {
        case Kind::Panel:
            return Box({0.16f, 0.13f, 0.22f, 0.94f}, {0.85f, 0.68f, 0.35f, 1}, 0.3f, 0.07f, 0.2f);
        case Kind::GoButton:
            return Box({0.93f, 0.58f, 0.16f, 1}, {0.45f, 0.22f, 0.05f, 1}, 0.3f, 0.06f, 0.6f);
        case Kind::PotionButton:
            return Box({0.72f, 0.22f, 0.20f, 1}, {0.30f, 0.08f, 0.06f, 1}, 0.3f, 0.06f, 0.6f);
        case Kind::SkillButton:
            return Box({0.38f, 0.30f, 0.72f, 1}, {0.15f, 0.10f, 0.32f, 1}, 0.3f, 0.06f, 0.6f);
        case Kind::HpFill:
            return Box({0.85f, 0.18f, 0.20f, 1}, {0.85f, 0.18f, 0.20f, 1}, 0.4f, 0, 0.8f);
        case Kind::White:
            return [](float, float) { return Rgba{1, 1, 1, 1}; };
        case Kind::Monster:
            return Monster;
        case Kind::Coin:
            return [](float u, float v) { return Rgba{1.f, 0.80f, 0.20f, Disc(u, v, 0.5f, 0.5f, 0.42f)}; };
        case Kind::Gem:
            return [](float u, float v) {
                // The sum of the two offsets makes a diamond whose corners lie 0.42 from the
                // centre.
                return Rgba{0.35f, 0.85f, 0.95f, Smooth(0.03f, std::fabs(u - 0.5f) + std::fabs(v - 0.5f) - 0.42f)};
            };
        case Kind::Key:
            return [](float u, float v) {
                // A band around radius 0.16, from 0.10 to 0.22.
                const float ring =
                    std::fabs(std::sqrt((u - 0.3f) * (u - 0.3f) + (v - 0.5f) * (v - 0.5f)) - 0.16f) - 0.06f;
                // max intersects the two spans into a bar, u 0.44 to 0.88; the min below joins it
                // to the ring, which reaches u 0.52.
                const float shaft = std::max(std::fabs(u - 0.66f) - 0.22f, std::fabs(v - 0.5f) - 0.05f);
                return Rgba{0.95f, 0.78f, 0.25f, Smooth(0.03f, std::min(ring, shaft))};
            };
    }
    // Solid magenta for a kind that has no case above.
    return [](float, float) { return Rgba{1, 0, 1, 1}; };
}

std::array<int, 2> SizeFor(Kind kind) {
    switch (kind) {
        case Kind::White:
            return {8, 8};
        case Kind::Monster:
            return {128, 128};
        default:
            return {64, 64};
    }
}

}  // namespace

std::shared_ptr<Texture> StandIn(Kind kind) {
    static std::map<std::pair<Kind, const void*>, std::shared_ptr<Texture>> made;
    // Textures belong to a renderer, so each renderer gets its own stand-ins.
    auto& slot = made[{kind, Resources::renderer()}];
    // A null slot, new or left by a failed creation, falls through and is made now.
    if (slot) return slot;
    const auto [w, h] = SizeFor(kind);
    std::vector<uint8_t> rgba;
    // Without a need for pixels the painting is skipped and CreateTexture gets the size with a
    // null pointer.
    if (Resources::TexturesNeedPixels()) {
        rgba.resize(static_cast<size_t>(w) * h * 4);
        const Painter paint = PainterFor(kind);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Samples texel centres, which keeps symmetric shapes symmetric: at width 64 the
                // first u is 0.0078 and the last 0.9922.
                const Rgba c = paint((x + 0.5f) / w, (y + 0.5f) / h);
                uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                // Clamps before the cast, since an out-of-range float to uint8_t is undefined;
                // adding 0.5 rounds, so 0.5 becomes 128 and 1 stays 255.
                for (int i = 0; i < 4; ++i)
                    p[i] = static_cast<uint8_t>(
                        std::clamp(std::array{c.r, c.g, c.b, c.a}[static_cast<size_t>(i)], 0.f, 1.f) * 255.f + 0.5f);
            }
    }
    slot = Resources::CreateTexture("stand-in", w, h, rgba.empty() ? nullptr : rgba.data());
    return slot;
}

std::shared_ptr<Texture> TextureOr(std::string_view path, Kind standIn) {
    if (auto t = Resources::LoadTexture(path)) return t;
    return StandIn(standIn);
}

std::shared_ptr<Texture> SpriteOr(std::string_view name, Kind standIn) {
    if (auto t = Resources::LoadSprite(name)) return t;
    return StandIn(standIn);
}

}  // namespace wk::SceneArt
