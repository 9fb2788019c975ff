#include "platform/render/quad_clip.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/backend/headless/headless_screen.h"
#include "platform/render/texture.h"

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
    EXPECT_EQ(ClipQuad(Box(10, 10, 100, 100), 720, 1280).size(), 4);
    EXPECT_TRUE(ClipQuad(Box(720, 100, 1440, 600), 720, 1280).empty());  // touches the edge only
    EXPECT_TRUE(ClipQuad(Box(-500, -500, -10, -10), 720, 1280).empty());

    const auto cut = ClipQuad(Box(0, 100, 1440, 600), 720, 1280);  // a panel twice the canvas wide
    ASSERT_EQ(cut.size(), 4);
    for (const auto& v : cut) {
        EXPECT_LE(v.position.x, 720.f);
        if (v.position.x == 720.f) {
            EXPECT_FLOAT_EQ(v.uv.x, 0.5f);
        }
    }
}

// A picture sliding across the canvas edge (the menu's drifting background): its cut corners lie exactly on the
// edge, never a rounding error outside it where the software rasteriser reads past its buffers, so the cut
// stays a rectangle.
TEST(QuadClip, ACutCornerLiesExactlyOnTheCanvasEdge) {
    for (float x : {-390.963f, -0.037f, -719.5f, 123.456f, 359.537f}) {
        const auto cut = ClipQuad(Box(x, -7.3f, x + 720, 1280), 720, 1280);
        ASSERT_EQ(cut.size(), 4) << x;
        for (const auto& v : cut) {
            EXPECT_GE(v.position.x, 0.f) << x;
            EXPECT_LE(v.position.x, 720.f) << x;
            EXPECT_GE(v.position.y, 0.f) << x;
        }
        EXPECT_EQ(cut[0].position.x, cut[3].position.x) << x;
        EXPECT_EQ(cut[1].position.x, cut[2].position.x) << x;
        EXPECT_EQ(cut[0].position.y, cut[1].position.y) << x;
    }
}

TEST(QuadClip, ARotatedQuadOverACornerKeepsOnlyThePartOnTheCanvas) {
    Quad q;
    q.corners = {Vector2{0, -100}, Vector2{100, 0}, Vector2{0, 100}, Vector2{-100, 0}};
    q.uvs = {Vector2{0.5f, 0}, Vector2{1, 0.5f}, Vector2{0.5f, 1}, Vector2{0, 0.5f}};
    const auto cut = ClipQuad(q, 720, 1280);
    ASSERT_EQ(cut.size(), 3);  // the quarter of the diamond in the canvas
    for (const auto& v : cut) {
        EXPECT_GE(v.position.x, 0.f);
        EXPECT_GE(v.position.y, 0.f);
    }
}

// A backdrop larger than the canvas on every side: cut, it keeps its corners in order (top left first) and
// draws the same picture as the quad of exactly the visible part.
TEST(QuadClip, ACutBackdropKeepsItsCornerOrderAndItsPicture) {
    const Quad big = Box(-40, -60, 760, 1340);
    const auto cut = ClipQuad(big, 720, 1280);
    ASSERT_EQ(cut.size(), 4);
    const Vector2 expected[] = {{0, 0}, {720, 0}, {720, 1280}, {0, 1280}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cut[i].position, expected[i]) << i;

    auto screen = HeadlessScreen::Create();
    ASSERT_TRUE(screen);
    constexpr int kW = 80, kH = 140;
    std::vector<uint8_t> rgba(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = &rgba[(y * kW + x) * 4];
            p[0] = static_cast<uint8_t>(x * 3);
            p[1] = static_cast<uint8_t>(y * 1.8);
            p[2] = static_cast<uint8_t>((x ^ y) * 4);
            p[3] = 255;
        }
    const auto texture = screen->renderer().CreateTexture("backdrop", kW, kH, rgba.data());
    auto draw = [&](Quad q) {
        q.texture = texture.get();
        screen->renderer().Clear(Color{0, 0, 0, 1});
        screen->renderer().Draw(q);
        screen->Present();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 1280; y += 7)
            for (int x = 0; x < 720; x += 5) pixels.push_back(screen->PixelAt(x, y));
        return pixels;
    };
    const std::vector<uint32_t> clipped = draw(big);
    Quad visible = Box(0, 0, 720, 1280);
    const Vector2 uv0{40.f / 800.f, 60.f / 1400.f}, uv1{760.f / 800.f, 1340.f / 1400.f};
    visible.uvs = {uv0, Vector2{uv1.x, uv0.y}, uv1, Vector2{uv0.x, uv1.y}};
    const std::vector<uint32_t> exact = draw(visible);
    ASSERT_EQ(clipped.size(), exact.size());
    int differing = 0;
    for (size_t i = 0; i < exact.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((clipped[i] >> shift) & 0xFF) -
                         static_cast<int>((exact[i] >> shift) & 0xFF)) > 8) {
                ++differing;
                break;
            }
    EXPECT_LE(differing, static_cast<int>(exact.size()) / 100)
        << "pixels that differ between the cut and the exact draw";
}

// Only a picture drawn upright and the right way round counts as a rectangle for SDL: the corner order does
// not matter (a fighter turned half round about the view axis and back is upright), its orientation does.
TEST(QuadClip, UprightMeansSidesAlongTheAxesAndThePictureTheRightWayRound) {
    struct Case {
        const char* name;
        std::array<Vector2, 4> corners, uvs;
        QuadShape shape;
    };
    const std::array<Vector2, 4> box{Vector2{10, 10}, Vector2{90, 10}, Vector2{90, 60}, Vector2{10, 60}};
    const std::array<Vector2, 4> whole{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    const Case cases[] = {
        {"plain", box, whole, QuadShape::Upright},
        {"corners listed from the bottom right",
         {box[2], box[3], box[0], box[1]},
         {whole[2], whole[3], whole[0], whole[1]},
         QuadShape::Upright},
        {"off by rounding", {box[0], Vector2{90.004f, 10}, Vector2{90, 60.003f}, box[3]}, whole, QuadShape::Upright},
        {"mirrored", box, {whole[1], whole[0], whole[3], whole[2]}, QuadShape::Turned},
        {"upside down", box, {whole[3], whole[2], whole[1], whole[0]}, QuadShape::Turned},
        {"a quarter turn", box, {whole[3], whole[0], whole[1], whole[2]}, QuadShape::Turned},
        {"slanted", {box[0], Vector2{90, 12}, Vector2{90, 62}, box[3]}, whole, QuadShape::Slanted},
        {"a slanted part of the picture", box, {whole[0], Vector2{1, 0.2f}, whole[2], whole[3]}, QuadShape::Slanted},
    };
    for (const Case& c : cases) {
        Quad q;
        q.corners = c.corners;
        q.uvs = c.uvs;
        EXPECT_EQ(ShapeOf(q), c.shape) << c.name;
    }
}

// SDL takes two triangles for a rectangle only when their numbers are equal: a rectangle off by rounding is put
// back on its sides, position and picture; a slanted one is left as it is.
TEST(QuadClip, ARectangleOffByRoundingIsPutBackOnItsSides) {
    Quad q = Box(359.4666f, 627.3333f, 530.1333f, 798.f);
    q.corners[1].y = 627.3334f;
    q.corners[0].x = 359.46664f;
    q.uvs[2].x = 0.99998f;
    auto polygon = ClipQuad(q, 720, 1280);
    SnapToAxes(polygon, true);
    ASSERT_EQ(polygon.size(), 4);
    EXPECT_EQ(polygon[0].position.x, polygon[3].position.x);
    EXPECT_EQ(polygon[0].position.y, polygon[1].position.y);
    EXPECT_EQ(polygon[1].position.x, polygon[2].position.x);
    EXPECT_EQ(polygon[2].uv.x, polygon[1].uv.x);

    EXPECT_EQ(polygon[0].position.x, 359.f) << "on whole pixels";
    EXPECT_EQ(polygon[1].position.x, 530.f);

    // A side a hair short of a whole pixel lands on it: SDL would cut the last column off.
    for (const float right : {649.99994f, 416.667664f}) {
        Quad tile = Box(-70, 0, right, 1280);
        auto cut = ClipQuad(tile, 720, 1280);
        SnapToAxes(cut, true);
        ASSERT_EQ(cut.size(), 4);
        EXPECT_EQ(cut[1].position.x, std::round(right));
        EXPECT_EQ(cut[2].position.x, std::round(right));
    }

    auto smooth = ClipQuad(q, 720, 1280);
    SnapToAxes(smooth, false);
    EXPECT_EQ(smooth[0].position.x, smooth[3].position.x);
    EXPECT_NEAR(smooth[0].position.x, 359.4666f, 1e-3f) << "a renderer that draws between pixels keeps the fraction";

    Quad slanted = Box(100, 100, 200, 200);
    slanted.corners[1].y = 103;
    auto kept = ClipQuad(slanted, 720, 1280);
    SnapToAxes(kept, true);
    EXPECT_EQ(kept[1].position.y, 103.f);
}
}  // namespace wk
