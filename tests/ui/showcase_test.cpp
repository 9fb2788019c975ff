// Renders a sample screen (panel, buttons, bars, labels in every language, particles) to ui_showcase.png in the
// working folder, for eyes. It checks only what must hold for the picture to mean anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/backend/headless/headless_screen.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_quad.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/font.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "render/render_fixture.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

// Packs the channels as 0xRRGGBBAA. The clamp matters because RoundedBox's shading can push a
// channel above 1, which would spill into its neighbour. Adding 0.5 rounds to nearest: 0.5 becomes
// 128.
uint32_t Rgba(float r, float g, float b, float a) {
    auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

// A rounded box with a rim: what panels and buttons will look like until the real art lands.
std::function<uint32_t(int, int)> RoundedBox(int size, float radius, float rim, Color fill, Color edge, float shade) {
    // Captures by value, since the returned function outlives this call's parameters.
    return [=](int x, int y) {
        const float half = size / 2.f;
        // dx and dy measure how far the pixel centre lies outside the inner square whose corners
        // are the centres of the rounding arcs. With size 64 and radius 22, pixel (0, 32) has dx
        // 21.5 and dy 0, so d is 0.5, while the corner pixel (0, 0) has both at 21.5 and d is
        // about -8.4, outside the shape.
        const float dx = std::max(std::abs(x + 0.5f - half) - (half - radius), 0.f);
        const float dy = std::max(std::abs(y + 0.5f - half) - (half - radius), 0.f);
        const float d = radius - std::sqrt(dx * dx + dy * dy);  // distance inside the edge
        // Fades over one pixel across the edge, which smooths the curve: d = -0.5 gives 0 and d =
        // 0.5 gives 1.
        const float alpha = std::clamp(d + 0.5f, 0.f, 1.f);
        // 0 in the rim and 1 in the fill, again with a one-pixel blend. For a rim of 5 the change
        // runs from d = 4.5 to d = 5.5.
        const float t = std::clamp(d - rim + 0.5f, 0.f, 1.f);
        // Brightens low rows and darkens high ones: a shade of 0.5 gives 1.25 at row 0 and about
        // 0.76 at row 63. A shade of 0 leaves the box flat.
        const float light = 1.f + shade * (0.5f - static_cast<float>(y) / size);
        return Rgba((edge.r + (fill.r - edge.r) * t) * light, (edge.g + (fill.g - edge.g) * t) * light,
                    (edge.b + (fill.b - edge.b) * t) * light, alpha);
    };
}

TEST(UiShowcase, RendersSampleScreenInEveryLanguage) {
    auto screen = HeadlessScreen::Create();
    ASSERT_TRUE(screen);
    // Taken before the pointer is moved into the holder, because the capture at the end needs the
    // HeadlessScreen type. The move transfers ownership and leaves the object where it is, so the
    // reference stays valid.
    HeadlessScreen& headless = *screen;
    struct Holder : ScreenHolder {
    } holder;
    holder.screen_ = std::move(screen);
    const TempAssets& assets = holder.assets;
    // The pictures are written before anything loads them. Their corner radii (22, 20, 12 and 10)
    // match the last argument given to MakeSprite and MakeButton below, so change them together.
    assets.WritePng("sprite/panel", 64, 64,
                    RoundedBox(64, 22, 5, {0.16f, 0.13f, 0.22f, 0.94f}, {0.85f, 0.68f, 0.35f, 1}, 0.2f));
    assets.WritePng("sprite/button", 64, 64,
                    RoundedBox(64, 20, 4, {0.25f, 0.55f, 0.30f, 1}, {0.10f, 0.25f, 0.12f, 1}, 0.5f));
    assets.WritePng("sprite/button_red", 64, 64,
                    RoundedBox(64, 20, 4, {0.70f, 0.22f, 0.18f, 1}, {0.30f, 0.08f, 0.06f, 1}, 0.5f));
    assets.WritePng("sprite/bar_back", 32, 32,
                    RoundedBox(32, 12, 3, {0.08f, 0.06f, 0.08f, 1}, {0.55f, 0.45f, 0.30f, 1}, 0));
    // White, so that the colour set on each bar's sprite decides what is seen.
    assets.WritePng("sprite/bar_fill", 32, 32, RoundedBox(32, 10, 0, {1, 1, 1, 1}, {1, 1, 1, 1}, 0.6f));
    assets.WritePng("sprite/fx/spark", 32, 32, [](int x, int y) {
        // Distance from the middle of the 32 pixel picture, scaled so that alpha reaches 0 at 16
        // pixels, just inside the border.
        const float d = std::hypot(x - 15.5f, y - 15.5f) / 16.f;
        return Rgba(1, 0.9f, 0.5f, std::clamp(1 - d, 0.f, 1.f));
    });
    assets.WritePng("texture/map/sky", 256, 64, [](int x, int y) {
        // Two full sine periods fit the 256 pixel width, so the left and right edges match and a
        // wrapped, shifted texture shows no jump in the wave.
        const float wave = 0.5f + 0.5f * std::sin(x / 256.f * 6.2831853f * 2);
        return Rgba(0.20f + 0.1f * wave, 0.35f + 0.002f * y, 0.55f + 0.15f * wave, 1);
    });

    Time::Reset();
    Engine engine;
    // The reference is kept to read the frame statistics after the last frame.
    RenderSystem& system = engine.AddSystem(std::make_unique<RenderSystem>(*holder.screen_));
    Scene& scene = engine.scene();
    ASSERT_TRUE(Localization::Load(ReadSourceFile("assets/localization.csv")));

    // A world camera with a scrolling sky behind the UI.
    GameObject& worldCamera = scene.CreateObject("Main Camera");
    worldCamera.tag = "MainCamera";
    Camera& cam = worldCamera.AddComponent<Camera>();
    // Bit 0 alone, so this camera draws layer 0 and leaves other layers to other cameras.
    cam.cullingMask = 1u;
    cam.clearBackground = true;
    cam.backgroundColor = {0.1f, 0.12f, 0.16f, 1};
    GameObject& sky = scene.CreateObject("Sky");
    MeshQuad& skyQuad = sky.AddComponent<MeshQuad>();
    skyQuad.size = {720, 1280};
    skyQuad.material().mainTexture = Resources::LoadTexture("texture/map/sky");
    skyQuad.material().SetTextureOffset("_MainTex", {0.3f, 0});

    assets.WritePng("texture/monster/Slime_1", 96, 80, [](int x, int y) {
        // d is below 1 inside an ellipse centred at (48, 52) with radii 46 and 30. Pixels left of
        // x = 40 get more red. Outside it, rows below 70 are a faint shadow and the rest is
        // transparent.
        const float d = std::hypot((x - 48) / 46.f, (y - 52) / 30.f);
        return d < 1 ? Rgba(0.35f + 0.3f * (x < 40), 0.8f, 0.35f, 1) : (y > 70 ? Rgba(0, 0, 0, 0.3f) : 0u);
    });
    // One plain slime, one mirrored and tinted, and one turned by 20 degrees, so the picture shows
    // these sprite options side by side.
    for (int i = 0; i < 3; ++i) {
        GameObject& slime = scene.CreateObject("Slime");
        slime.transform().SetLocalPosition({-200.f + 200.f * i, 596, 0});
        slime.transform().SetLocalEulerAngles({0, 0, i == 2 ? 20.f : 0.f});
        SpriteRenderer& body = slime.AddComponent<SpriteRenderer>();
        body.texture = Resources::LoadTexture("texture/monster/Slime_1");
        body.flipX = i == 1;
        body.color = i == 1 ? Color{1, 0.6f, 0.6f, 1} : Color::white();
    }

    Transform& ui = Ui::CreateRoot(scene);
    Ui::MakeSprite(ui, "Panel", {0, 40}, "panel", {680, 1020}, 22);
    Label& title =
        Ui::MakeLabel(ui, "Title", {0, 500}, "Wendelkin", 64, {1, 0.86f, 0.45f, 1}, Fonts::Default(FontWeight::Bold));
    title.depth = 2;
    title.effect = Label::Effect::Outline;
    title.effectDistance = 3;
    title.effectColor = {0.25f, 0.1f, 0.05f, 1};

    // One row per language: its own name, then the sample sentence, each in that language's font.
    std::vector<Label*> sentences;
    for (size_t i = 0; i < Localization::kLanguages.size(); ++i) {
        const std::string_view language = Localization::kLanguages[i];
        // Has to come before the Get calls, which read the current language.
        ASSERT_TRUE(Localization::SetLanguage(language));
        // Rows step down by 50 from 420, so the thirteenth lands at -180, still above the texts
        // that start at -250.
        const float y = 420 - 50.f * static_cast<float>(i);
        Label& name = Ui::MakeLabel(ui, "Name", {-310, y}, Localization::Get("LanguageName"), 24,
                                    {0.85f, 0.75f, 0.55f, 1}, Fonts::ForLanguage(language));
        // Puts the pivot on the left edge, so names of different widths line up.
        name.pivot = {0, 0.5f};
        name.depth = 2;
        Label& sentence = Ui::MakeLabel(ui, "Sentence", {-130, y}, Localization::Get("SampleSentence"), 30,
                                        Color::white(), Fonts::ForLanguage(language));
        sentence.pivot = {0, 0.5f};
        sentence.depth = 2;
        sentence.effect = Label::Effect::Shadow;
        sentence.effectColor = {0, 0, 0, 0.7f};
        // Kept in kLanguages order, because the checks at the end pair label and language by
        // index.
        sentences.push_back(&sentence);
    }

    Label& marks =
        Ui::MakeLabel(ui, "Marks", {-310, -250}, "[FFFF00]Red Dragon[-]\nAtk : 120\n[ff6060]Melee Def : 40[-]", 26);
    // Top left pivot, so the lines hang down from the given point.
    marks.pivot = {0, 1};
    marks.depth = 2;
    // The text has no spaces, so wrapping must break between characters. Its 21 full-width
    // characters at about 28 each come to roughly 588, more than twice the 280 width.
    Label& wrapped = Ui::MakeLabel(ui, "Wrapped", {30, -250}, "王國得救了。勇者回到了城堡，公主在等著他。", 28,
                                   Color::white(), Fonts::ForLanguage("ChineseTraditional"));
    wrapped.pivot = {0, 1};
    wrapped.overflow = Label::Overflow::ResizeHeight;
    wrapped.width = 280;
    wrapped.depth = 2;

    // Bars: a back and a fill, as the HUD's HP and MP bars.
    const std::array<std::pair<float, Color>, 2> bars{
        {{0.7f, {0.86f, 0.2f, 0.2f, 1}}, {0.4f, {0.25f, 0.5f, 0.95f, 1}}}};
    for (size_t i = 0; i < bars.size(); ++i) {
        const float y = -400 - 46.f * static_cast<float>(i);
        UiSprite& back = Ui::MakeSprite(ui, "BarBack", {0, y}, "bar_back", {600, 34}, 12);
        back.depth = 1;
        // 12 narrower and 10 lower than the back and one depth above it, so a frame of the back
        // stays visible.
        UiSprite& fill = Ui::MakeSprite(ui, "BarFill", {0, y}, "bar_fill", {588, 24}, 10);
        fill.depth = 2;
        fill.fillAmount = bars[i].first;
        fill.color = bars[i].second;
    }
    // The loop above leaves its last language current, so English is restored before the buttons
    // are made.
    Localization::SetLanguage("English");
    Button& go = Ui::MakeButton(
        ui, "GoButton", {-170, -560}, "button", {300, 110}, "LanguageName", [] {}, 20);
    go.gameObject().GetComponent<UiSprite>()->depth = 3;
    // The caption is a child object with its own depth, so raising the button's sprite to 3 means
    // raising the caption too, or the sprite could cover it.
    go.transform().Find("Label")->gameObject().GetComponent<Label>()->depth = 4;
    Button& quit = Ui::MakeButton(
        ui, "QuitButton", {170, -560}, "button_red", {300, 110}, "Quit the game now", [] {}, 20);
    quit.gameObject().GetComponent<UiSprite>()->depth = 3;
    quit.transform().Find("Label")->gameObject().GetComponent<Label>()->depth = 4;
    quit.SetInteractable(false);

    GameObject& sparks = Ui::CreateObject(ui, "Sparks", {250, 500});
    ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();
    emitter.texture = Resources::LoadFxSprite("spark");
    // With a rate of 0, the 30 sparks of the burst are the whole effect.
    emitter.burst = 30;
    emitter.rate = 0;
    emitter.speed = 150;
    emitter.speedSpread = 90;
    emitter.directionSpread = 180;
    emitter.gravity = {0, -200};
    emitter.startSize = 22;
    emitter.endSize = 6;
    emitter.depth = 5;

    // Twelve frames make 0.2 seconds, enough for sparks at about 150 units per second to spread
    // some 30 units before the capture.
    for (int frame = 0; frame < 12; ++frame) engine.Frame(1.f / 60.f);

    // A misspelt or unwritten texture would still give a picture, so it has to be caught by this
    // count.
    EXPECT_EQ(system.renderer().frameStats().missingTextureDraws, 0);
    for (size_t i = 0; i < sentences.size(); ++i) {
        // The same Font object means the label was drawn without falling back to another font.
        EXPECT_EQ(sentences[i]->printedFont(), Fonts::ForLanguage(Localization::kLanguages[i]))
            << Localization::kLanguages[i];
        EXPECT_GT(sentences[i]->printedWidth(), 100.f) << Localization::kLanguages[i];
    }
    EXPECT_GT(wrapped.printedSize().y, 2.f * 28) << "the Chinese paragraph wraps";
    EXPECT_LE(wrapped.printedSize().x, 280.f);
    const std::vector<uint8_t> png = headless.CaptureScreenPng();
    ASSERT_GT(png.size(), 1000u);
    EXPECT_TRUE(WriteFileBytes(TempFolder().File("ui_showcase.png"), png));
}

}  // namespace
}  // namespace wk::test
