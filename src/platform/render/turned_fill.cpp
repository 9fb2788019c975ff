#include "platform/render/turned_fill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace wk {
namespace {

constexpr float kSlack = 0.01f;  // in pixels and texture units: rounding, not shape

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool Near(Vector2 a, Vector2 b, float slack) { return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack; }

// A pixel's four channels (blue, green, red, alpha from the low end) as 16-bit lanes, with room for a product
// of two channels; two pixels side by side fill the eight lanes.
using Lanes = uint16_t __attribute__((vector_size(16)));
using Bytes8 = uint8_t __attribute__((vector_size(8)));

Lanes Widen(uint32_t left, uint32_t right) {
    const uint64_t both = left | uint64_t{right} << 32;
    Bytes8 bytes;
    std::memcpy(&bytes, &both, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

// The first pixel of the lanes, each lane at most 255.
uint32_t Narrow(Lanes lanes) {
    const Bytes8 bytes = __builtin_convertvector(lanes, Bytes8);
    uint32_t pixel;
    std::memcpy(&pixel, &bytes, sizeof pixel);
    return pixel;
}

// x / 255 rounded in every lane, each lane at most 255 * 255.
Lanes Div255(Lanes x) { return (x + 1 + (x >> 8)) >> 8; }

// Between four texels (top left, top right, bottom left, bottom right) at fractions fx, fy of 256.
Lanes Bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint16_t fx, uint16_t fy) {
    const Lanes column = (Widen(p00, p10) * static_cast<uint16_t>(256 - fy) + Widen(p01, p11) * fy) >> 8;
    const Lanes weighed = column * Lanes{static_cast<uint16_t>(256 - fx),
                                         static_cast<uint16_t>(256 - fx),
                                         static_cast<uint16_t>(256 - fx),
                                         static_cast<uint16_t>(256 - fx),
                                         fx,
                                         fx,
                                         fx,
                                         fx};
    return (weighed + __builtin_shufflevector(weighed, weighed, 4, 5, 6, 7, 0, 1, 2, 3)) >> 8;
}

// How a sample is changed by the tint: not at all, in its alpha alone (a fade), or in every channel.
enum class TintKind { None, Alpha, Colour };

// The sample (lanes 0..3, its alpha `a`) over the target pixel.
template <FillBlend kBlend>
uint32_t Blend(uint32_t dst, Lanes src, uint16_t a) {
    if constexpr (kBlend == FillBlend::Replace) {
        src[3] = a;
        return Narrow(src);
    } else if constexpr (kBlend == FillBlend::Blend) {
        // dst = src * a + dst * (1 - a); the alpha lane takes a + dst alpha * (1 - a).
        src[3] = 255;
        if (a == 255) return Narrow(src);
        return Narrow(Div255(src * a + Widen(dst, 0) * static_cast<uint16_t>(255 - a)));
    } else {
        src[3] = 0;
        const Lanes sum = Div255(src * a) + Widen(dst, 0);
        return Narrow(sum > 255 ? Lanes{} + 255 : sum);
    }
}

// One row of the quad: pixels x0..x1 of `row`, the picture at 16.16 texel coordinates (u, v) stepping by
// (du, dv) a pixel (texel centres on whole numbers; outside the picture its edge texels repeat).
template <FillBlend kBlend, TintKind kTint>
void FillRow(uint32_t* row, int x0, int x1, int32_t u, int32_t v, int32_t du, int32_t dv, const PixelRows* picture,
             const std::array<uint8_t, 4>& tint) {
    // Kept in locals: the row written below could otherwise be the picture, for all the compiler knows.
    const uint32_t* const pixels = picture ? picture->pixels : nullptr;
    const int lastX = picture ? picture->width - 1 : 0, lastY = picture ? picture->height - 1 : 0;
    const std::ptrdiff_t pitch = picture ? picture->pitch : 0;
    const int32_t lastU = lastX << 16, lastV = lastY << 16;
    const Lanes tintLanes = Widen(static_cast<uint32_t>(tint[2] | tint[1] << 8 | tint[0] << 16 | tint[3] << 24), 0);
    const uint16_t alpha = tint[3];
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
        Lanes colour = Lanes{} + 255;
        if (pixels) {
            const int32_t cu = std::clamp(u, 0, lastU), cv = std::clamp(v, 0, lastV);
            const int tx = cu >> 16, ty = cv >> 16;
            const std::ptrdiff_t right = tx < lastX ? 1 : 0, down = ty < lastY ? pitch : 0;
            const uint32_t* p = pixels + ty * pitch + tx;
            const uint32_t p00 = p[0], p10 = p[right], p01 = p[down], p11 = p[down + right];
            if (kBlend != FillBlend::Replace && ((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // clear all round
            // Flat-coloured art is mostly runs of one colour: between equal texels there is nothing to weigh.
            colour = p00 == p10 && p00 == p01 && p00 == p11
                         ? Widen(p00, 0)
                         : Bilinear(p00, p10, p01, p11, static_cast<uint16_t>((cu >> 8) & 0xFF),
                                    static_cast<uint16_t>((cv >> 8) & 0xFF));
        }
        if constexpr (kTint == TintKind::Colour) colour = Div255(colour * tintLanes);
        uint16_t a = colour[3];
        if constexpr (kTint == TintKind::Alpha) a = static_cast<uint16_t>((a * alpha + 127) / 255);
        if (kBlend != FillBlend::Replace && a == 0) continue;  // fully clear
        row[x] = Blend<kBlend>(row[x], colour, a);
    }
}

using RowFiller = void (*)(uint32_t*, int, int, int32_t, int32_t, int32_t, int32_t, const PixelRows*,
                           const std::array<uint8_t, 4>&);

template <FillBlend kBlend>
RowFiller PickFiller(TintKind tint) {
    switch (tint) {
        case TintKind::None:
            return FillRow<kBlend, TintKind::None>;
        case TintKind::Alpha:
            return FillRow<kBlend, TintKind::Alpha>;
        case TintKind::Colour:
            break;
    }
    return FillRow<kBlend, TintKind::Colour>;
}

RowFiller PickFiller(FillBlend blend, TintKind tint) {
    switch (blend) {
        case FillBlend::Replace:
            return PickFiller<FillBlend::Replace>(tint);
        case FillBlend::Add:
            return PickFiller<FillBlend::Add>(tint);
        case FillBlend::Blend:
            break;
    }
    return PickFiller<FillBlend::Blend>(tint);
}

// Narrows [lo, hi) to the x where a + b * x lies within 0..1.
void NarrowSpan(float a, float b, float& lo, float& hi) {
    if (b == 0) {
        if (a < 0 || a > 1) hi = lo;
        return;
    }
    float from = -a / b, to = (1 - a) / b;
    if (b < 0) std::swap(from, to);
    lo = std::max(lo, from);
    hi = std::min(hi, to);
}

}  // namespace

bool IsParallelogram(const TurnedQuad& quad) {
    const auto& c = quad.corners;
    const auto& t = quad.uvs;
    for (const Vector2& p : c)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return Near(c[0] + c[2], c[1] + c[3], 2 * kSlack) && Near(t[0] + t[2], t[1] + t[3], 2 * kSlack / 256);
}

void FillTurned(PixelRows target, const PixelRows* picture, const TurnedQuad& quad) {
    const Vector2 origin = quad.corners[0];
    const Vector2 across = quad.corners[1] - origin, down = quad.corners[3] - origin;
    const float area = Cross(across, down);
    if (std::abs(area) < 1e-3f) return;
    // Where a point falls on the picture: s across it, t down it, each 0..1 inside.
    const float dsdx = down.y / area, dtdx = -across.y / area;
    const Vector2 uvAcross = quad.uvs[1] - quad.uvs[0], uvDown = quad.uvs[3] - quad.uvs[0];
    const float texW = picture ? static_cast<float>(picture->width) : 1.f;
    const float texH = picture ? static_cast<float>(picture->height) : 1.f;
    const bool whiteTint = quad.tint[0] == 255 && quad.tint[1] == 255 && quad.tint[2] == 255;
    const TintKind tint = !whiteTint ? TintKind::Colour : quad.tint[3] != 255 ? TintKind::Alpha : TintKind::None;
    const RowFiller fill = PickFiller(quad.blend, tint);
    const auto fixed = [](float v) { return static_cast<int32_t>(std::lround(v * 65536.f)); };
    const int32_t du = fixed((dsdx * uvAcross.x + dtdx * uvDown.x) * texW);
    const int32_t dv = fixed((dsdx * uvAcross.y + dtdx * uvDown.y) * texH);

    float top = origin.y, bottom = origin.y;
    for (const Vector2& p : quad.corners) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int endRow = std::min(target.height, static_cast<int>(std::ceil(bottom)));
    for (int y = firstRow; y < endRow; ++y) {
        const float py = static_cast<float>(y) + 0.5f - origin.y;
        // s and t at x = 0 of this row.
        const float s0 = (-origin.x * down.y - py * down.x) / area;
        const float t0 = (across.x * py + across.y * origin.x) / area;
        float lo = 0, hi = static_cast<float>(target.width);
        NarrowSpan(s0, dsdx, lo, hi);
        NarrowSpan(t0, dtdx, lo, hi);
        const int x0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int x1 = std::min(target.width, static_cast<int>(std::ceil(hi - 0.5f)));
        if (x0 >= x1) continue;
        const float px = static_cast<float>(x0) + 0.5f;
        const float s = s0 + dsdx * px, t = t0 + dtdx * px;
        int32_t u = fixed((quad.uvs[0].x + s * uvAcross.x + t * uvDown.x) * texW - 0.5f);
        int32_t v = fixed((quad.uvs[0].y + s * uvAcross.y + t * uvDown.y) * texH - 0.5f);
        fill(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, x0, x1, u, v, du, dv, picture, quad.tint);
    }
}

}  // namespace wk
