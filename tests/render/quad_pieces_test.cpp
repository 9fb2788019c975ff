#include "platform/render/quad_pieces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wk {
namespace {

float Frac(float v) { return v - std::floor(v); }

// The pieces of a scrolled quad must tile it exactly, keep UVs inside 0..1, and show at every point the texel
// that offset wrapping puts there.
TEST(ScrolledQuad, PiecesCoverTheQuadExactlyWithWrappedTexture) {
    const Rect quad{-300, -100, 500, 60};
    const Vector2 offsets[] = {{0, 0},     {0.25f, 0}, {0.5f, 0},    {0.999f, 0}, {1.f, 0},
                               {-0.3f, 0}, {2.75f, 0}, {0.4f, 0.3f}, {0, -0.6f}};
    for (Vector2 offset : offsets) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << "," << offset.y);
        std::array<QuadPiece, 4> pieces{};
        const int n = SplitScrolled(quad, {0, 0, 1, 1}, offset, pieces);
        const int expected = (Frac(offset.x) > 1e-4f ? 2 : 1) * (Frac(-offset.y) > 1e-4f ? 2 : 1);
        ASSERT_EQ(n, expected);
        float area = 0;
        for (int i = 0; i < n; ++i) {
            const QuadPiece& p = pieces[i];
            area += p.local.width() * p.local.height();
            for (float c : {p.uv.x0, p.uv.x1, p.uv.y0, p.uv.y1}) {
                EXPECT_GE(c, 0.f);
                EXPECT_LE(c, 1.f);
            }
            EXPECT_GE(p.local.x0, quad.x0 - 1e-3f);
            EXPECT_LE(p.local.x1, quad.x1 + 1e-3f);
            EXPECT_GE(p.local.y0, quad.y0 - 1e-3f);
            EXPECT_LE(p.local.y1, quad.y1 + 1e-3f);
            // Sample a point inside the piece: its texture coordinate must be the wrapped one.
            for (float t : {0.1f, 0.5f, 0.9f}) {
                const float x = p.local.x0 + t * p.local.width(), y = p.local.y0 + t * p.local.height();
                const float u = p.uv.x0 + t * (p.uv.x1 - p.uv.x0);
                const float v = p.uv.y1 + t * (p.uv.y0 - p.uv.y1);  // local y up, v down
                EXPECT_NEAR(u, Frac((x - quad.x0) / quad.width() + offset.x), 1e-3f);
                EXPECT_NEAR(v, Frac((quad.y1 - y) / quad.height() - offset.y), 1e-3f);
            }
        }
        EXPECT_NEAR(area, quad.width() * quad.height(), 1e-1f);
        // Pieces never overlap: with the area equal to the quad's and each inside it, checking pairs is enough.
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const Rect& a = pieces[i].local;
                const Rect& b = pieces[j].local;
                const float ox = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                const float oy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                EXPECT_TRUE(ox <= 1e-3f || oy <= 1e-3f);
            }
    }
}

TEST(ScrolledQuad, ClippingKeepsTextureInProportion) {
    const QuadPiece whole{{0, 0, 200, 50}, {0.2f, 0, 0.6f, 1}};
    const QuadPiece left = ClipRight(whole, 50);
    EXPECT_EQ(left.local, (Rect{0, 0, 50, 50}));
    EXPECT_FLOAT_EQ(left.uv.x1, 0.3f);
    const QuadPiece right = ClipLeft(whole, 150);
    EXPECT_EQ(right.local, (Rect{150, 0, 200, 50}));
    EXPECT_FLOAT_EQ(right.uv.x0, 0.5f);
    EXPECT_EQ(ClipRight(whole, 500).local, whole.local);
}

}  // namespace
}  // namespace wk
