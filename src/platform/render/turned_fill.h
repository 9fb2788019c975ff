#pragma once
// Draws a turned or mirrored picture straight into 32-bit pixels. SDL's software renderer copies an upright
// rectangle quickly, but fills any other quad as two triangles, each over its whole bounding box and through a
// scratch surface: a dust cloud turned by a third of a right angle cost it 0.8 ms. This walks the quad's own
// rows once, sampling the picture bilinearly.
#include <array>
#include <cstdint>

#include "platform/core/math.h"

namespace wk {

// 32-bit pixels, 0xAARRGGBB, `pitch` pixels from one row to the next.
struct PixelRows {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

enum class FillBlend { Replace, Blend, Add };

struct TurnedQuad {
    // Corners in target pixels and their texture coordinates (0..1), in the order top left, top right,
    // bottom right, bottom left of the picture.
    std::array<Vector2, 4> corners{};
    std::array<Vector2, 4> uvs{};
    // Straight-alpha tint multiplied into every sample (0..255 each).
    std::array<uint8_t, 4> tint{255, 255, 255, 255};
    FillBlend blend = FillBlend::Blend;
};

// Whether the corners (and their texture coordinates) form a parallelogram, which an affine map of a
// rectangle always does; only those are filled here.
bool IsParallelogram(const TurnedQuad& quad);

// Draws the quad's picture from `picture` (nullptr: a picture of plain white) into `target`, cut to the
// target; pixels whose centre lies inside the quad are drawn. The quad must be a parallelogram.
void FillTurned(PixelRows target, const PixelRows* picture, const TurnedQuad& quad);

}  // namespace wk
