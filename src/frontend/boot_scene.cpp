#include "frontend/boot_scene.h"

#include "field/comfort.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/boot_manager.h"
#include "frontend/breathing_heroes.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/language_choice.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"

namespace wk {
namespace {

constexpr std::string_view kTitleKey = "Wendelkin";
constexpr std::string_view kBackground = "texture/map_nocolor/menu_background_001";

// Layout in canvas pixels from the centre (y up).
constexpr float kTitleY = 330.f;
constexpr int kTitleSize = 100;
// The name shrinks to stay within the screen in every language.
constexpr float kTitleWidth = 660.f;
constexpr float kHeroesY = -330.f;
// Each hero's distance from the centre: at -120 and 120 they stand 240 apart, which leaves 20
// between pictures 220 wide.
constexpr float kHeroGap = 120.f;
constexpr float kHeroSize = 220.f;
constexpr float kPlateY = -480.f;
constexpr Vector2 kPlateSize{600.f, 170.f};
constexpr float kBarWidth = 520.f;
constexpr float kBarY = -510.f;
constexpr float kPercentY = -450.f;
constexpr int kPercentSize = 40;

// Bar art: the trough's and the fill's sideways nine-slice borders, and the fill's inset in the trough.
constexpr float kFrameBorder = 28.f;
constexpr float kFillBorder = 20.f;
// Taken off the trough's width once, not once per end: 520 - 8 makes the fill 512 wide.
constexpr float kFillInset = 8.f;

// Draw order: background, plate, bar trough, bar fill and texts on top.
constexpr int kBackgroundDepth = 0, kHeroDepth = 1, kPlateDepth = 2, kTroughDepth = 3, kFillDepth = 4, kTextDepth = 5;

constexpr Color kTitleColour{1.f, 0.84f, 0.36f, 1.f};
constexpr Color kInkColour{0.22f, 0.11f, 0.06f, 1.f};
constexpr Color kFillColour{1.f, 0.78f, 0.28f, 1.f};

// A dusk gradient for when the menu background is not there.
std::shared_ptr<Texture> FallbackBackground() {
    constexpr int kHeight = 64;
    std::vector<uint8_t> rgba(static_cast<size_t>(kHeight) * 4);
    for (int y = 0; y < kHeight; ++y) {
        // Runs from 0 in the first row to 1 in row 63, so red goes from 51 down to 17. Dividing by
        // kHeight - 1 is what lets the last row reach the bottom colour exactly.
        const float t = static_cast<float>(y) / (kHeight - 1);
        const std::array<float, 3> top{0.20f, 0.16f, 0.34f}, bottom{0.07f, 0.05f, 0.10f};
        for (int c = 0; c < 3; ++c)
            rgba[static_cast<size_t>(y) * 4 + c] = static_cast<uint8_t>((top[c] + (bottom[c] - top[c]) * t) * 255.f);
        rgba[static_cast<size_t>(y) * 4 + 3] = 255;
    }
    // One pixel wide is enough, since the colour changes only with height and the picture is
    // stretched over the canvas. The pixels are passed only when the resources ask for them.
    return Resources::CreateTexture("boot_background", 1, kHeight,
                                    Resources::TexturesNeedPixels() ? rgba.data() : nullptr);
}

void Background(Transform& ui) {
    UiTexture& picture = Ui::CreateObject(ui, "Background").AddComponent<UiTexture>();
    picture.mainTexture = Resources::LoadTexture(kBackground);
    if (!picture.mainTexture) picture.mainTexture = FallbackBackground();
    picture.width = Camera::kCanvasWidth;
    picture.height = Camera::kCanvasHeight;
    picture.depth = kBackgroundDepth;
}

// The game's name as the device's language writes it, in the bold face of that language's script.
void Title(Transform& ui) {
    // The language has to be chosen first: the label's text and the font picked below both depend
    // on it.
    Language::Choose(Device::SystemLanguage(), Language::SceneFonts::Installed());
    Label& title = Ui::MakeLocalizedLabel(ui, "Title", {0, kTitleY}, kTitleKey, kTitleSize, kTitleColour,
                                          Fonts::ForLanguage(Localization::language(), FontWeight::Bold));
    // A long name is scaled down into the 660 by 150 box, on one line.
    title.overflow = Label::Overflow::ShrinkContent;
    title.multiLine = false;
    title.width = kTitleWidth;
    title.height = kTitleSize * 1.5f;
    title.effect = Label::Effect::Outline;
    title.effectColor = kInkColour;
    title.effectDistance = 5;
    title.depth = kTextDepth;
}

UiSprite& SlicedSideways(Transform& ui, std::string name, Vector2 position, std::string_view sprite, float width,
                         float border, int depth) {
    // The height of 0 is a placeholder, replaced below once the sprite's texture is known; without
    // a texture it stays 0.
    UiSprite& s = Ui::MakeSprite(ui, std::move(name), position, sprite, {width, 0});
    s.type = UiSprite::Type::Sliced;
    // Only the left and right borders are set, so the end caps keep their shape at any width.
    s.border = {border, 0, border, 0};
    // Drawn at its own height: only the middle stretches.
    s.height = s.texture ? s.texture->height() * Texture::kUnitsPerPixel : 0;
    s.depth = depth;
    return s;
}

}  // namespace

void BuildBootScene(Scene& scene) {
    Comfort::ApplyTextSize();
    Transform& ui = Ui::CreateRoot(scene);
    Background(ui);
    Title(ui);
    BuildBreathingHeroes(ui, kHeroGap, kHeroesY, kHeroSize, kHeroDepth);

    Transform& bar = Ui::CreateObject(ui, "LoadingBar").transform();
    UiSprite& plate = Ui::MakeSprite(bar, "Plate", {0, kPlateY}, "panel_dark", kPlateSize, 48);
    plate.depth = kPlateDepth;
    SlicedSideways(bar, "BarFrame", {0, kBarY}, "bar_frame", kBarWidth, kFrameBorder, kTroughDepth);
    UiSprite& fill =
        SlicedSideways(bar, "BarFill", {0, kBarY}, "bar_fill_white", kBarWidth - kFillInset, kFillBorder, kFillDepth);
    fill.color = kFillColour;
    fill.fillAmount = 0;
    Label& percent = Ui::MakeLabel(bar, "Percent", {0, kPercentY}, "0%", kPercentSize, Color::white(),
                                   Fonts::Default(FontWeight::Bold));
    percent.effect = Label::Effect::Outline;
    percent.effectColor = kInkColour;
    percent.effectDistance = 3;
    percent.depth = kTextDepth;

    BootManager& boot = scene.CreateObject("BootManager").AddComponent<BootManager>();
    boot.bar = &bar.gameObject();
    boot.barFill = &fill;
    boot.percentLabel = &percent;
}

// Only hands over the builder under the scene's name, so this must be called before that scene is
// loaded by name.
void RegisterBootScene() { Scene::Register(std::string(kBootSceneName), BuildBootScene); }

}  // namespace wk
