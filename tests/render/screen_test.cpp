// Pixels on the headless canvas and the window's letterbox: what reaches the screen.
#include <gtest/gtest.h>

#include "platform/backend/headless/headless_screen.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_quad.h"
#include "platform/render/sprite_renderer.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

class HeadlessScreenTest : public RenderTest {
protected:
    void SetUp() override {
        auto s = HeadlessScreen::Create();
        ASSERT_TRUE(s);
        headless_ = s.get();
        UseScreen(std::move(s));
        scene().CreateObject("Camera").AddComponent<Camera>();
    }
    HeadlessScreen* headless_ = nullptr;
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
