#include "platform/render/quad_pieces.h"

#include <algorithm>
#include <cmath>

namespace wk {
namespace {

struct Span {
    float from, to;    // along the local axis
    float uFrom, uTo;  // texture coordinates
};

// Splits one axis: texture [t0, t1] shifted by `shift` wraps at 1, so it may need two spans.
int SplitAxis(float from, float to, float t0, float t1, float shift, std::array<Span, 2>& out) {
    const float length = t1 - t0;
    float start = t0 + shift;
    start -= std::floor(start);
    if (length <= 0 || start + length <= 1.f + 1e-6f) {
        out[0] = {from, to, start, std::min(start + length, 1.f)};
        return 1;
    }
    const float seam = from + (to - from) * (1.f - start) / length;
    out[0] = {from, seam, start, 1.f};
    out[1] = {seam, to, 0.f, start + length - 1.f};
    return 2;
}

}  // namespace

int SplitScrolled(Rect local, Rect uv, Vector2 offset, std::array<QuadPiece, 4>& out) {
    std::array<Span, 2> xs{}, ys{};
    const int nx = SplitAxis(local.x0, local.x1, uv.x0, uv.x1, offset.x, xs);
    // Local y grows upwards while v grows downwards: walk y from the top edge.
    const int ny = SplitAxis(local.y1, local.y0, uv.y0, uv.y1, -offset.y, ys);
    int n = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            out[n++] = {{xs[i].from, ys[j].to, xs[i].to, ys[j].from}, {xs[i].uFrom, ys[j].uFrom, xs[i].uTo, ys[j].uTo}};
    return n;
}

QuadPiece ClipRight(QuadPiece piece, float maxX) {
    const float w = piece.local.width();
    if (w <= 0 || maxX >= piece.local.x1) return piece;
    const float x = std::max(maxX, piece.local.x0);
    piece.uv.x1 = piece.uv.x0 + (piece.uv.x1 - piece.uv.x0) * (x - piece.local.x0) / w;
    piece.local.x1 = x;
    return piece;
}

QuadPiece ClipLeft(QuadPiece piece, float minX) {
    const float w = piece.local.width();
    if (w <= 0 || minX <= piece.local.x0) return piece;
    const float x = std::min(minX, piece.local.x1);
    piece.uv.x0 = piece.uv.x1 - (piece.uv.x1 - piece.uv.x0) * (piece.local.x1 - x) / w;
    piece.local.x0 = x;
    return piece;
}

}  // namespace wk
