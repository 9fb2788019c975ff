#include "platform/render/quad_clip.h"

#include <gtest/gtest.h>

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
}  // namespace wk
