#pragma once
// Where a renderable stands in the draw order: render group depth, its own depth, z (farther first), creation.
#include <cstdint>

namespace wk {

class Renderable;

struct DrawOrder {
    int groupDepth = 0;
    int depth = 0;
    float z = 0;
    uint64_t serial = 0;
    // The product of the alphas of the render groups above.
    float groupAlpha = 1.f;

    // True when `this` draws before `o` (under it).
    bool operator<(const DrawOrder& o) const {
        if (groupDepth != o.groupDepth) return groupDepth < o.groupDepth;
        if (depth != o.depth) return depth < o.depth;
        if (z != o.z) return z > o.z;
        return serial < o.serial;
    }
};

// The renderable's place: the nearest render group above it (itself included) gives the group depth.
DrawOrder DrawOrderOf(const Renderable& renderable);

}  // namespace wk
