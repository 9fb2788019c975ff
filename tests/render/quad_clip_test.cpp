#include <gtest/gtest.h>

#include "platform/render/quad_clip.h"

namespace wk {
namespace {
Quad Box(float x0, float y0, float x1, float y1) {
    Quad q;
    q.corners = {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}};
    q.uvs = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    return q;
}
}  // namespace

TEST(QuadClip, InsideStaysOutsideGoesAndStraddlingIsCutWithItsTextureCoordinates) {
    EXPECT_EQ(ClipQuad(Box(10, 10, 100, 100), 720, 1280).size(), 4u);
    EXPECT_TRUE(ClipQuad(Box(720, 100, 1440, 600), 720, 1280).empty());  // touches the edge only
    EXPECT_TRUE(ClipQuad(Box(-500, -500, -10, -10), 720, 1280).empty());

    const auto cut = ClipQuad(Box(0, 100, 1440, 600), 720, 1280);  // a panel twice the canvas wide
    ASSERT_EQ(cut.size(), 4u);
    for (const auto& v : cut) {
        EXPECT_LE(v.position.x, 720.f);
        if (v.position.x == 720.f) {
            EXPECT_FLOAT_EQ(v.uv.x, 0.5f);
        }
    }
}

TEST(QuadClip, ARotatedQuadOverACornerKeepsOnlyThePartOnTheCanvas) {
    Quad q;
    q.corners = {Vector2{0, -100}, Vector2{100, 0}, Vector2{0, 100}, Vector2{-100, 0}};
    q.uvs = {Vector2{0.5f, 0}, Vector2{1, 0.5f}, Vector2{0.5f, 1}, Vector2{0, 0.5f}};
    const auto cut = ClipQuad(q, 720, 1280);
    ASSERT_EQ(cut.size(), 3u);  // the quarter of the diamond in the canvas
    for (const auto& v : cut) {
        EXPECT_GE(v.position.x, 0.f);
        EXPECT_GE(v.position.y, 0.f);
    }
}
}  // namespace wk
