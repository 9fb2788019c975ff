#pragma once
// Cuts a quad down to the canvas, so rasterisers only ever see points inside it.
#include <array>

#include "platform/core/math.h"
#include "platform/render/quad.h"

namespace wk {

struct ClippedVertex {
    Vector2 position;
    Vector2 uv;
};

// A convex polygon of at most eight points (a quad cut by four edges), kept in place: clipping never allocates.
class ClippedPolygon {
public:
    static constexpr int kCapacity = 8;
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ClippedVertex& operator[](int i) const { return points_[static_cast<size_t>(i)]; }
    ClippedVertex& operator[](int i) { return points_[static_cast<size_t>(i)]; }
    const ClippedVertex* begin() const { return points_.data(); }
    const ClippedVertex* end() const { return points_.data() + count_; }
    // Adds a point; a full polygon (which a convex quad never fills) ignores it.
    void Add(const ClippedVertex& v) {
        if (count_ < kCapacity) points_[static_cast<size_t>(count_++)] = v;
    }
    void Clear() { count_ = 0; }
    // Drops the last point.
    void PopBack() { --count_; }
    // Makes point `first` the first one, the cyclic order kept.
    void RotateToFront(int first);

private:
    std::array<ClippedVertex, kCapacity> points_{};
    int count_ = 0;
};

// The part of the quad inside 0..width x 0..height as a convex polygon (texture coordinates carried along);
// empty when nothing of it is inside. The first point is the one nearest the quad's first corner, so a
// rectangle cut to the canvas stays a rectangle in the same corner order (SDL's software renderer draws such
// a pair of triangles as a fast rectangle copy).
ClippedPolygon ClipQuad(const Quad& quad, float width, float height);

enum class QuadShape {
    // Sides along the axes (within rounding), the picture neither turned nor mirrored: the one shape SDL's
    // software renderer copies instead of filling triangles.
    Upright,
    // Sides along the axes, the picture turned by quarters or mirrored.
    Turned,
    // Anything else.
    Slanted,
};
QuadShape ShapeOf(const Quad& quad);
// Puts the points of a four-point polygon that is a rectangle up to rounding (a picture turned half round and
// back, squashed by a float) exactly on its sides, in position and texture: SDL takes it for a rectangle only
// when the numbers are equal. With `wholePixels` its sides go to the nearest whole pixels as well: SDL's
// software renderer cuts a rectangle's corner and size down to whole pixels, so a side a hair short of one
// (649.99994) would leave a column unpainted beside a neighbour drawn from that pixel on. Rounded, every side
// lands on the pixel whose centre it passes, as pictures drawn any other way do.
void SnapToAxes(ClippedPolygon& polygon, bool wholePixels);

}  // namespace wk
