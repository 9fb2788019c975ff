#include "platform/render/quad_clip.h"

#include <algorithm>
#include <cmath>

namespace wk {
namespace {
// The four canvas edges as half planes: which coordinate they bound, and whether from above (the right and
// bottom edges) or from below (at 0).
struct Edge {
    float Vector2::*axis;
    bool far;
};
constexpr Edge kEdges[] = {{&Vector2::x, false}, {&Vector2::x, true}, {&Vector2::y, false}, {&Vector2::y, true}};

float Limit(const Edge& edge, float width, float height) {
    return !edge.far ? 0.f : edge.axis == &Vector2::x ? width : height;
}

// Signed distance of a point inside the edge (>= 0 inside).
float Inside(const Edge& edge, Vector2 p, float width, float height) {
    const float d = p.*edge.axis - Limit(edge, width, height);
    return edge.far ? -d : d;
}

void PutOnEdge(const Edge& edge, Vector2& p, float width, float height) { p.*edge.axis = Limit(edge, width, height); }

// One Sutherland–Hodgman pass against one edge.
ClippedPolygon ClipAgainst(const ClippedPolygon& in, const Edge& edge, float width, float height) {
    ClippedPolygon out;
    for (int i = 0; i < in.size(); ++i) {
        const ClippedVertex& a = in[i];
        const ClippedVertex& b = in[(i + 1) % in.size()];
        const float da = Inside(edge, a.position, width, height), db = Inside(edge, b.position, width, height);
        if (da >= 0) out.Add(a);
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            ClippedVertex cut{a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
            // Exactly on the edge: rounding leaves it a hair outside, where the software rasteriser reads past its
            // buffers, and a rectangle cut with such a corner is no longer drawn as one.
            PutOnEdge(edge, cut.position, width, height);
            out.Add(cut);
        }
    }
    return out;
}

float DistanceSquared(Vector2 a, Vector2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
}  // namespace

void ClippedPolygon::RotateToFront(int first) {
    std::rotate(points_.begin(), points_.begin() + first, points_.begin() + count_);
}

ClippedPolygon ClipQuad(const Quad& quad, float width, float height) {
    ClippedPolygon poly;
    for (size_t i = 0; i < 4; ++i) poly.Add({quad.corners[i], quad.uvs[i]});
    bool inside = true;
    for (const auto& v : poly)
        inside = inside && v.position.x >= 0 && v.position.x <= width && v.position.y >= 0 && v.position.y <= height;
    if (inside) return poly;
    for (const Edge& edge : kEdges) poly = ClipAgainst(poly, edge, width, height);
    // Cuts through a corner repeat it; repeated points only make empty triangles.
    ClippedPolygon distinct;
    for (const auto& v : poly)
        if (distinct.empty() || !(distinct[distinct.size() - 1].position == v.position)) distinct.Add(v);
    while (distinct.size() > 1 && distinct[0].position == distinct[distinct.size() - 1].position) distinct.PopBack();
    poly = distinct;
    // A sliver along an edge covers no pixel, and degenerate triangles upset the software rasteriser.
    float twiceArea = 0;
    for (int i = 0; i < poly.size(); ++i) {
        const Vector2 a = poly[i].position, b = poly[(i + 1) % poly.size()].position;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (poly.size() < 3 || std::abs(twiceArea) < 1.f) {
        poly.Clear();
        return poly;
    }
    int nearest = 0;
    for (int i = 1; i < poly.size(); ++i)
        if (DistanceSquared(poly[i].position, quad.corners[0]) <
            DistanceSquared(poly[nearest].position, quad.corners[0]))
            nearest = i;
    poly.RotateToFront(nearest);
    return poly;
}

namespace {
constexpr float kRounding = 0.01f;         // canvas pixels
constexpr float kUvRounding = 1.f / 4096;  // a fraction of a texel of the largest picture

bool Zero(float v, float slack) { return std::abs(v) <= slack; }

// v moved onto `low` or `high`, whichever it is within `slack` of; false when neither.
bool OntoEither(float& v, float low, float high, float slack) {
    if (std::abs(v - low) <= slack) return v = low, true;
    if (std::abs(v - high) <= slack) return v = high, true;
    return false;
}
}  // namespace

QuadShape ShapeOf(const Quad& quad) {
    bool upright = true;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 side = quad.corners[(i + 1) % 4] - quad.corners[i];
        const Vector2 uvSide = quad.uvs[(i + 1) % 4] - quad.uvs[i];
        const bool across = Zero(side.y, kRounding), down = Zero(side.x, kRounding);
        const bool uvAcross = Zero(uvSide.y, kUvRounding), uvDown = Zero(uvSide.x, kUvRounding);
        if (across == down || uvAcross == uvDown) return QuadShape::Slanted;  // or no side at all
        upright =
            upright && (across ? uvAcross && (side.x > 0) == (uvSide.x > 0) : uvDown && (side.y > 0) == (uvSide.y > 0));
    }
    return upright ? QuadShape::Upright : QuadShape::Turned;
}

void SnapToAxes(ClippedPolygon& polygon, bool wholePixels) {
    if (polygon.size() != 4) return;
    ClippedPolygon snapped = polygon;
    Vector2 low = polygon[0].position, high = low, uvLow = polygon[0].uv, uvHigh = uvLow;
    for (const auto& v : polygon) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
        uvLow = {std::min(uvLow.x, v.uv.x), std::min(uvLow.y, v.uv.y)};
        uvHigh = {std::max(uvHigh.x, v.uv.x), std::max(uvHigh.y, v.uv.y)};
    }
    for (int i = 0; i < 4; ++i) {
        ClippedVertex& v = snapped[i];
        if (!OntoEither(v.position.x, low.x, high.x, kRounding) ||
            !OntoEither(v.position.y, low.y, high.y, kRounding) ||
            !OntoEither(v.uv.x, uvLow.x, uvHigh.x, kUvRounding) || !OntoEither(v.uv.y, uvLow.y, uvHigh.y, kUvRounding))
            return;
    }
    if (wholePixels)
        for (int i = 0; i < 4; ++i)
            snapped[i].position = {std::round(snapped[i].position.x), std::round(snapped[i].position.y)};
    polygon = snapped;
}

}  // namespace wk
