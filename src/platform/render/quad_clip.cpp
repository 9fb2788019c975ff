#include "platform/render/quad_clip.h"

#include <cmath>
#include <functional>

namespace wk {
namespace {
// One Sutherland–Hodgman pass against the half plane where inside(v) >= 0.
std::vector<ClippedVertex> ClipAgainst(const std::vector<ClippedVertex>& in,
                                       const std::function<float(Vector2)>& inside) {
    std::vector<ClippedVertex> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const ClippedVertex& a = in[i];
        const ClippedVertex& b = in[(i + 1) % in.size()];
        const float da = inside(a.position), db = inside(b.position);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            out.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return out;
}
}  // namespace

std::vector<ClippedVertex> ClipQuad(const Quad& quad, float width, float height) {
    std::vector<ClippedVertex> poly;
    for (size_t i = 0; i < 4; ++i) poly.push_back({quad.corners[i], quad.uvs[i]});
    bool inside = true;
    for (const auto& v : poly)
        inside = inside && v.position.x >= 0 && v.position.x <= width && v.position.y >= 0 && v.position.y <= height;
    if (inside) return poly;
    poly = ClipAgainst(poly, [](Vector2 p) { return p.x; });
    poly = ClipAgainst(poly, [width](Vector2 p) { return width - p.x; });
    poly = ClipAgainst(poly, [](Vector2 p) { return p.y; });
    poly = ClipAgainst(poly, [height](Vector2 p) { return height - p.y; });
    // Cuts through a corner repeat it; repeated points only make empty triangles.
    std::vector<ClippedVertex> distinct;
    for (const auto& v : poly)
        if (distinct.empty() || !(distinct.back().position == v.position)) distinct.push_back(v);
    while (distinct.size() > 1 && distinct.front().position == distinct.back().position) distinct.pop_back();
    poly.swap(distinct);
    // A sliver along an edge covers no pixel, and degenerate triangles upset the software rasteriser.
    float twiceArea = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 a = poly[i].position, b = poly[(i + 1) % poly.size()].position;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (poly.size() < 3 || std::abs(twiceArea) < 1.f) poly.clear();
    return poly;
}

}  // namespace wk
