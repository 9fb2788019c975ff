// Pixels on the headless canvas and the window's letterbox: what reaches the screen.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/backend/headless/headless_screen.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_quad.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

class HeadlessScreenTest : public HeadlessRenderTest {
protected:
    void SetUp() override {
        HeadlessRenderTest::SetUp();
        scene().CreateObject("Camera").AddComponent<Camera>();
    }
};

TEST_F(HeadlessScreenTest, SpriteLandsWhereTheCameraPutsItTintedAndFilled) {
    assets.WriteSolidPng("texture/white", 4, 4, 0xFFFFFFFF);
    SpriteRenderer& s = scene().CreateObject("Box").AddComponent<SpriteRenderer>();
    s.texture = Resources::LoadTexture("texture/white");
    s.size = {200, 100};
    s.color = {1, 0, 0, 1};
    s.fillAmount = 0.5f;
    s.transform().SetLocalPosition({100, 200, 0});  // canvas centre (460, 440)
    Step();
    EXPECT_EQ(headless_->PixelAt(380, 440), 0xFF0000u);  // left half: filled
    EXPECT_EQ(headless_->PixelAt(540, 440), 0x000000u);  // right half: empty
    EXPECT_EQ(headless_->PixelAt(380, 500), 0x000000u);  // below the box
}

TEST_F(HeadlessScreenTest, ScrolledTextureShowsItsRightHalfOnTheLeft) {
    assets.WritePng("texture/halves", 8, 8, [](int x, int) { return x < 4 ? 0xFF0000FFu : 0x0000FFFFu; });
    MeshQuad& quad = scene().CreateObject("Road").AddComponent<MeshQuad>();
    quad.size = {400, 100};
    quad.material().mainTexture = Resources::LoadTexture("texture/halves");
    Step();
    EXPECT_EQ(headless_->PixelAt(360 - 150, 640), 0xFF0000u);
    quad.material().SetTextureOffset("_MainTex", {0.5f, 0});
    Step();
    EXPECT_EQ(headless_->PixelAt(360 - 150, 640), 0x0000FFu);
    EXPECT_EQ(headless_->PixelAt(360 + 150, 640), 0xFF0000u);
    const auto png = headless_->CaptureScreenPng();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
}

// A picture of one colour is drawn as a filled shape: tinted and translucent over a patterned canvas it blends
// as the tinted picture would, rotated it covers its own area only, and opaque it is tint times picture.
TEST(SdlRenderer, APlainPictureDrawsAsItsTintBlendedOverTheCanvas) {
    auto screen = HeadlessScreen::Create();
    ASSERT_TRUE(screen);
    Renderer& r = screen->renderer();
    std::vector<uint8_t> pattern(64 * 64 * 4), orange(8 * 8 * 4, 255);
    for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(i * 37 % 251);
    for (size_t i = 0; i < orange.size(); i += 4) orange[i + 1] = 128, orange[i + 2] = 64;
    const auto backdrop = r.CreateTexture("pattern", 64, 64, pattern.data());
    const auto plain = r.CreateTexture("plain", 8, 8, orange.data());
    auto quad = [](std::array<Vector2, 4> corners, Color colour, const Texture* texture) {
        Quad q;
        q.corners = corners;
        q.uvs = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
        q.color = colour;
        q.texture = texture;
        return q;
    };
    const std::array<Vector2, 4> canvas{Vector2{0, 0}, Vector2{720, 0}, Vector2{720, 1280}, Vector2{0, 1280}};
    const std::array<Vector2, 4> diamond{Vector2{360, 100}, Vector2{560, 300}, Vector2{360, 500}, Vector2{160, 300}};
    r.Clear(Color{0, 0, 0, 1});
    r.Draw(quad(canvas, Color::white(), backdrop.get()));
    r.Flush();
    screen->Present();
    std::vector<uint32_t> below;
    const std::array<std::array<int, 2>, 4> points{{{10, 900}, {360, 640}, {700, 1270}, {123, 45}}};
    for (const auto& p : points) below.push_back(screen->PixelAt(p[0], p[1]));
    const Color dim{0.08f, 0.05f, 0.10f, 0.62f};
    r.Draw(quad(canvas, dim, plain.get()));
    r.Draw(quad(diamond, Color{0.2f, 0.8f, 0.4f, 1}, plain.get()));
    r.Flush();
    screen->Present();
    for (size_t i = 0; i < points.size(); ++i) {
        const uint32_t got = screen->PixelAt(points[i][0], points[i][1]);
        const float tint[3] = {dim.r, dim.g * 128 / 255.f, dim.b * 64 / 255.f};
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            const float expected = tint[c] * 255.f * dim.a + static_cast<float>(below[i] >> shift & 255) * (1 - dim.a);
            EXPECT_NEAR(static_cast<float>(got >> shift & 255), expected, 2.f) << "point " << i << " channel " << c;
        }
    }
    EXPECT_EQ(screen->PixelAt(360, 300), 0x33661Au);  // inside the diamond: tint times picture, opaque
    EXPECT_NE(screen->PixelAt(200, 140), 0x33661Au);  // beside it, inside its bounding box: untouched
}

// A picture stretched to the same size two frames running is drawn from a copy at that size: the canvas comes
// out exactly as when it was resampled, a picture moved by a pixel is the same picture a pixel along (a
// scrolling backdrop keeps its copy), one drawn at another size gets a copy of its own, and freeing the picture
// lets its copy go. Opaque and translucent pictures alike, and one translucent along its top alone (a ground
// with grass tips, whose opaque part is copied unblended).
TEST(SdlRenderer, APictureDrawnAtTheSameSizeAgainComesFromItsStretchedCopyPixelForPixel) {
    for (const int translucentRows : {0, 70, 18}) {
        SCOPED_TRACE(translucentRows);
        auto screen = HeadlessScreen::Create();
        ASSERT_TRUE(screen);
        auto& r = static_cast<SdlRenderer&>(screen->renderer());
        constexpr int kW = 96, kH = 70;
        std::vector<uint8_t> rgba(kW * kH * 4);
        for (size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = i % 4 != 3                                       ? static_cast<uint8_t>(i * 53 % 241)
                      : static_cast<int>(i / 4 / kW) < translucentRows ? 150
                                                                       : 255;
        auto texture = r.CreateTexture("stretched", kW, kH, rgba.data());
        auto frame = [&](float x, float y, float w) {
            Quad q;
            q.corners = {Vector2{x, y}, Vector2{x + w, y}, Vector2{x + w, y + 333}, Vector2{x, y + 333}};
            q.uvs = {Vector2{0.1f, 0}, Vector2{0.9f, 0}, Vector2{0.9f, 1}, Vector2{0.1f, 1}};
            q.texture = texture.get();
            r.BeginFrame();
            r.Clear(Color{0.2f, 0.3f, 0.4f, 1});
            r.Draw(q);
            r.Flush();
            screen->Present();
            std::vector<uint32_t> pixels;
            for (int py = 190; py < 540; ++py)
                for (int px = 0; px < 720; ++px) pixels.push_back(screen->PixelAt(px, py));
            return pixels;
        };
        const std::vector<uint32_t> resampled = frame(40, 200, 500);
        EXPECT_EQ(r.stretchedCopies(), 0u) << "drawn once: nothing kept";
        EXPECT_EQ(frame(40, 200, 500), resampled);
        EXPECT_EQ(r.stretchedCopies(), 1u);
        EXPECT_EQ(frame(40, 200, 500), resampled) << "drawn from the copy";

        const std::vector<uint32_t> moved = frame(41, 200, 500);
        EXPECT_EQ(r.stretchedCopies(), 1u) << "the same copy, a pixel along";
        for (size_t row = 0; row < 350; ++row)
            for (size_t x = 40; x < 540; ++x)
                ASSERT_EQ(moved[row * 720 + x + 1], resampled[row * 720 + x]) << "row " << row << " x " << x;

        const std::vector<uint32_t> wider = frame(40, 200, 520);
        EXPECT_NE(wider, resampled);
        EXPECT_EQ(frame(40, 200, 520), wider);
        EXPECT_EQ(frame(40, 200, 520), wider);
        EXPECT_EQ(r.stretchedCopies(), 1u) << "the copy not drawn in the frame before is gone";
        texture.reset();
        EXPECT_EQ(r.stretchedCopies(), 0u);
    }
}

TEST(SdlWindow, WindowPointsMapToTheLetterboxedCanvas) {
    // The dummy video driver gives a real window object with a software renderer and no display.
    TempAssets dataDir;
    WindowOptions options;
    options.dataDir = dataDir.root().string();
    options.width = 1000;
    options.height = 1000;
    auto window = SdlWindow::Create(options);
    ASSERT_TRUE(window);
    // 1000 px high holds the 1280 canvas at 0.78125: 562 px wide, centred.
    const Vector2 centre = window->WindowToCanvas({500, 500});
    EXPECT_NEAR(centre.x, 360, 1.5f);
    EXPECT_NEAR(centre.y, 640, 1.5f);
    const Vector2 topLeft = window->WindowToCanvas({219, 0});
    EXPECT_NEAR(topLeft.x, 0, 1.5f);
    EXPECT_NEAR(topLeft.y, 0, 1.5f);
    EXPECT_LT(window->WindowToCanvas({100, 500}).x, 0) << "a point on the black bar is off the canvas";
    window->Present();
    const std::string shot = window->SaveScreenshot();
    EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << shot;
    EXPECT_EQ(std::filesystem::path(shot).parent_path(), dataDir.root() / "screenshots");
}

}  // namespace
}  // namespace wk::test
