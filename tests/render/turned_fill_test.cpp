// Turned and mirrored pictures drawn straight into the canvas: where their corners land, how they blend, that
// they stay inside the canvas, and that they match what SDL itself draws for the same quad.
#include "platform/render/turned_fill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/sdl_renderer.h"
#include "platform/render/texture.h"

namespace wk {
namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// A picture in four coloured quarters: red top left, green top right, blue bottom left, white bottom right.
std::vector<uint32_t> Quarters(int size) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<size_t>(y) * size + x] =
                y < size / 2 ? (x < size / 2 ? kRed : kGreen) : (x < size / 2 ? kBlue : kWhite);
    return pixels;
}

// A square of side `side` about `centre`, its picture corners turned by `degrees` (clockwise on the canvas).
TurnedQuad Square(Vector2 centre, float side, float degrees) {
    const float a = degrees * static_cast<float>(M_PI) / 180.f, c = std::cos(a) * side / 2, s = std::sin(a) * side / 2;
    TurnedQuad q;
    const std::array<Vector2, 4> unit{Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}};
    for (size_t i = 0; i < 4; ++i)
        q.corners[i] = {centre.x + unit[i].x * c - unit[i].y * s, centre.y + unit[i].x * s + unit[i].y * c};
    q.uvs = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    q.blend = FillBlend::Replace;
    return q;
}

struct Canvas {
    std::vector<uint32_t> pixels;
    int width, height;
    Canvas(int w, int h, uint32_t fill = 0xFF000000u) : pixels(static_cast<size_t>(w) * h, fill), width(w), height(h) {}
    PixelRows rows() { return {pixels.data(), width, height, width}; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

TEST(TurnedFill, EachQuarterOfThePictureLandsWhereTheQuadTurnsOrMirrorsIt) {
    auto picture = Quarters(16);
    const PixelRows source{picture.data(), 16, 16, 16};
    struct Case {
        const char* name;
        float degrees;
        bool mirrored;
        // What shows at the canvas's top left, top right, bottom left and bottom right of the square.
        std::array<uint32_t, 4> seen;
    };
    const Case cases[] = {
        {"upright", 0, false, {kRed, kGreen, kBlue, kWhite}},
        {"a quarter turn clockwise", 90, false, {kBlue, kRed, kWhite, kGreen}},
        {"half a turn", 180, false, {kWhite, kBlue, kGreen, kRed}},
        {"mirrored", 0, true, {kGreen, kRed, kWhite, kBlue}},
    };
    for (const Case& c : cases) {
        Canvas canvas(100, 100);
        TurnedQuad q = Square({50, 50}, 60, c.degrees);
        if (c.mirrored) std::swap(q.uvs[0], q.uvs[1]), std::swap(q.uvs[2], q.uvs[3]);
        FillTurned(canvas.rows(), &source, q);
        EXPECT_EQ(canvas.at(32, 32), c.seen[0]) << c.name;
        EXPECT_EQ(canvas.at(68, 32), c.seen[1]) << c.name;
        EXPECT_EQ(canvas.at(32, 68), c.seen[2]) << c.name;
        EXPECT_EQ(canvas.at(68, 68), c.seen[3]) << c.name;
        EXPECT_EQ(canvas.at(18, 50), 0xFF000000u) << c.name << ": outside the square, untouched";
    }
}

TEST(TurnedFill, BlendsAddsAndFadesOverWhatIsBelow) {
    const uint32_t below = 0xFF204060u;
    std::vector<uint32_t> picture(4, 0x80FF8000u);  // orange at half alpha
    const PixelRows source{picture.data(), 2, 2, 2};
    auto channel = [](uint32_t c, int shift) { return static_cast<int>(c >> shift & 255); };
    struct Case {
        const char* name;
        FillBlend blend;
        uint8_t alpha;
        std::array<int, 3> rgb;  // expected red, green, blue
    };
    const int half = 128, quarter = 64;
    const Case cases[] = {
        {"blended",
         FillBlend::Blend,
         255,
         {(255 * half + 0x20 * (255 - half)) / 255, (0x80 * half + 0x40 * (255 - half)) / 255,
          0x60 * (255 - half) / 255}},
        {"blended, faded to half",
         FillBlend::Blend,
         128,
         {(255 * quarter + 0x20 * (255 - quarter)) / 255, (0x80 * quarter + 0x40 * (255 - quarter)) / 255,
          0x60 * (255 - quarter) / 255}},
        {"added", FillBlend::Add, 255, {0x20 + half, 0x40 + 0x80 * half / 255, 0x60}},
        {"replacing", FillBlend::Replace, 255, {255, 0x80, 0}},
    };
    for (const Case& c : cases) {
        Canvas canvas(40, 40, below);
        TurnedQuad q = Square({20, 20}, 20, 30);
        q.blend = c.blend;
        q.tint[3] = c.alpha;
        FillTurned(canvas.rows(), &source, q);
        const uint32_t got = canvas.at(20, 20);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(channel(got, 16 - 8 * i), c.rgb[static_cast<size_t>(i)], 1) << c.name;
        EXPECT_EQ(canvas.at(2, 2), below) << c.name;
    }
}

TEST(TurnedFill, AQuadReachingPastTheCanvasIsCutToIt) {
    auto picture = Quarters(8);
    const PixelRows source{picture.data(), 8, 8, 8};
    // The canvas is the middle of a larger buffer: whatever lands around it was drawn past the canvas.
    constexpr int kGuard = 16, kSide = 64, kPitch = kSide + 2 * kGuard;
    std::vector<uint32_t> buffer(static_cast<size_t>(kPitch) * kPitch, 0);
    const PixelRows canvas{buffer.data() + kGuard * kPitch + kGuard, kSide, kSide, kPitch};
    for (float degrees : {17.f, 45.f, 200.f}) {
        std::fill(buffer.begin(), buffer.end(), 0);
        FillTurned(canvas, &source, Square({10, 54}, 200, degrees));
        for (int y = 0; y < kPitch; ++y)
            for (int x = 0; x < kPitch; ++x) {
                const bool inside = x >= kGuard && x < kGuard + kSide && y >= kGuard && y < kGuard + kSide;
                ASSERT_EQ(buffer[static_cast<size_t>(y) * kPitch + x] != 0, inside)
                    << degrees << " at " << x << "," << y;
            }
    }
}

TEST(TurnedFill, OnlyParallelogramsAreTakenAndAFlatQuadDrawsNothing) {
    TurnedQuad q = Square({50, 50}, 40, 30);
    EXPECT_TRUE(IsParallelogram(q));
    q.corners[2].x += 3;
    EXPECT_FALSE(IsParallelogram(q)) << "a corner pulled out";
    q = Square({50, 50}, 40, 30);
    q.uvs[2] = {0.8f, 1};
    EXPECT_FALSE(IsParallelogram(q)) << "a picture corner pulled in";
    Canvas canvas(100, 100);
    q = Square({50, 50}, 40, 30);
    q.corners[2] = q.corners[1], q.corners[3] = q.corners[0];  // no height at all
    FillTurned(canvas.rows(), nullptr, q);
    EXPECT_EQ(canvas.at(50, 50), 0xFF000000u);
}

// The renderer's own fill and SDL's triangles put a turned picture in the same place the same way round.
TEST(TurnedFill, TheRendererDrawsATurnedPictureAsSdlDoes) {
    auto drawn = [](bool ownFill) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        std::vector<uint32_t> pixels;
        {
            SdlRenderer renderer(sdl, ownFill ? surface : nullptr);
            std::vector<uint8_t> rgba;
            for (uint32_t p : Quarters(32))
                for (int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(p >> shift));
            auto texture = renderer.CreateTexture("quarters", 32, 32, rgba.data());
            const TurnedQuad turned = Square({100, 100}, 120, 30);
            Quad q;
            q.corners = turned.corners;
            q.uvs = turned.uvs;
            q.texture = texture.get();
            renderer.BeginFrame();
            renderer.Clear(Color{0, 0, 0, 1});
            renderer.Draw(q);
            renderer.Flush();
            SDL_RenderFlush(sdl);
            EXPECT_EQ(renderer.turnedFills(), ownFill ? 1 : 0);
            const auto* p = static_cast<const uint32_t*>(surface->pixels);
            pixels.assign(p, p + 200 * 200);
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        return pixels;
    };
    const auto ours = drawn(true), sdls = drawn(false);
    // Away from the quarters' borders and the quad's edges, both show the same colour.
    int compared = 0;
    for (int y = 50; y < 150; y += 7)
        for (int x = 50; x < 150; x += 7) {
            const size_t i = static_cast<size_t>(y) * 200 + x;
            bool settled = true;
            // Bilinear sampling blends a picture magnified almost four times over about four pixels.
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx) settled = settled && sdls[i + dy * 200 + dx] == sdls[i];
            if (!settled) continue;
            EXPECT_EQ(ours[i] & 0xFFFFFFu, sdls[i] & 0xFFFFFFu) << x << "," << y;
            ++compared;
        }
    EXPECT_GT(compared, 60);
}

}  // namespace
}  // namespace wk
