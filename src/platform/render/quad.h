#pragma once
// The one primitive every renderer draws: a textured, tinted quad in canvas pixels.
#include <array>

#include "platform/core/math.h"

namespace wk {

class Texture;

// An axis-aligned rectangle; in local space y grows upwards, in texture space v grows downwards.
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr float width() const { return x1 - x0; }
    constexpr float height() const { return y1 - y0; }
    constexpr bool operator==(const Rect&) const = default;
};

struct Quad {
    // Top-left, top-right, bottom-right, bottom-left corners of the picture, in canvas pixels (y down).
    std::array<Vector2, 4> corners{};
    // The texture coordinates of the same corners, each within 0..1.
    std::array<Vector2, 4> uvs{};
    Color color = Color::white();
    // nullptr: the picture is missing; the quad is counted and not drawn.
    const Texture* texture = nullptr;
    // Adds its light to what lies below (a flash) instead of covering it.
    bool additive = false;
};

// Maps a local rectangle (y up) with its texture rectangle (v down) through an affine map into a quad.
inline Quad MakeQuad(const Affine2& localToCanvas, Rect local, Rect uv, Color color, const Texture* texture) {
    Quad q;
    q.corners = {localToCanvas.Apply({local.x0, local.y1}).xy(), localToCanvas.Apply({local.x1, local.y1}).xy(),
                 localToCanvas.Apply({local.x1, local.y0}).xy(), localToCanvas.Apply({local.x0, local.y0}).xy()};
    q.uvs = {Vector2{uv.x0, uv.y0}, Vector2{uv.x1, uv.y0}, Vector2{uv.x1, uv.y1}, Vector2{uv.x0, uv.y1}};
    q.color = color;
    q.texture = texture;
    return q;
}

}  // namespace wk
