#pragma once
// Cuts a quad down to the canvas, so rasterisers only ever see points inside it.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/quad.h"

namespace wk {

struct ClippedVertex {
    Vector2 position;
    Vector2 uv;
};

// The part of the quad inside 0..width x 0..height as a convex polygon (texture coordinates carried along);
// empty when nothing of it is inside.
std::vector<ClippedVertex> ClipQuad(const Quad& quad, float width, float height);

}  // namespace wk
