#include "play/tutorial_panels.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/render_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localize.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "play/game_manager.h"
#include "play/scene_art.h"

namespace wk {

namespace {
using Action = void (GameManager::*)();

// One button of a panel. A row that lists a single button leaves the second entry
// value-initialised, so its key is empty and its action null.
struct PanelButton {
    std::string_view key;  // its caption; empty: no button
    std::string_view colour;
    Action action;
};

// Where a panel stands: over a dimmed screen, or undimmed high over the road (pointing at what is on it), or
// undimmed low (the angel flies high).
enum class Place { Dimmed, OverRoad, UnderSky };

struct PanelLook {
    std::string_view name;
    GameObject* GameManager::*field;
    std::string_view textKey;
    Place place;
    // Filled from the front: BuildPanel tests only the second key to tell one button from two, so
    // the first entry must be a real button.
    std::array<PanelButton, 2> buttons;
};

constexpr std::string_view kGotIt = "TutorialMoveAccept";
const std::array<PanelLook, 14> kPanels{{
    {"TutorialStart",
     &GameManager::objTutorial,
     "TutorialMove",
     Place::Dimmed,
     {{{kGotIt, "green", &GameManager::DeactiveTutorialStart}}}},
    {"CharacterUp",
     &GameManager::objCharacterUp,
     "TipCharacterUp",
     Place::Dimmed,
     {{{"Yes", "green", &GameManager::AcceptTutorialCharacter}, {"No", "red", &GameManager::CancelTutorialCharacter}}}},
    {"ItemUp",
     &GameManager::objItemUp,
     "TipItemUp",
     Place::Dimmed,
     {{{"Yes", "green", &GameManager::AcceptTutorialItem}, {"No", "red", &GameManager::CancelTutorialItem}}}},
    {"TipAbility",
     &GameManager::objTipAbility,
     "TipAbility",
     Place::Dimmed,
     {{{kGotIt, "green", &GameManager::DeactiveTutorialTipAbility}}}},
    {"TipAngel",
     &GameManager::objTipAngel,
     "TipAngel",
     Place::UnderSky,
     {{{kGotIt, "green", &GameManager::DeactiveTutorialTipAngel}}}},
    {"TipPotion",
     &GameManager::objTipPotion,
     "TipPotion",
     Place::Dimmed,
     {{{"Yes", "green", &GameManager::AcceptTutorialPotion}, {"No", "red", &GameManager::DeactiveTutorialTipPotion}}}},
    {"TipAir",
     &GameManager::objTipAir,
     "TipAir",
     Place::OverRoad,
     {{{kGotIt, "green", &GameManager::DeactiveTutorialTipAir}}}},
    {"TipChest",
     &GameManager::objTipChest,
     "TipChest",
     Place::OverRoad,
     {{{kGotIt, "green", &GameManager::DeactiveTutorialTipChest}}}},
    {"TipDeco",
     &GameManager::objTipDeco,
     "TipDeco",
     Place::OverRoad,
     {{{kGotIt, "green", &GameManager::DeactiveTutorialDeco}}}},
    {"TipShop",
     &GameManager::objTipShop,
     "TipShop",
     Place::Dimmed,
     {{{kGotIt, "green", &GameManager::DeactiveTutorialShop}}}},
    {"Viral1",
     &GameManager::objViral1,
     "Viral1",
     Place::Dimmed,
     {{{"OK", "gold", &GameManager::DeactiveTutorialViral1}}}},
    {"Viral2",
     &GameManager::objViral2,
     "Viral2",
     Place::Dimmed,
     {{{"OK", "gold", &GameManager::DeactiveTutorialViral2}}}},
    {"Viral3",
     &GameManager::objViral3,
     "Viral3",
     Place::Dimmed,
     {{{"OK", "gold", &GameManager::DeactiveTutorialViral3}}}},
    {"BuyPotion",
     &GameManager::objBuyPotion,
     "BuyPotion",
     Place::Dimmed,
     {{{"Yes", "green", &GameManager::AcceptBuyPotion}, {"No", "red", &GameManager::CancelBuyPotion}}}},
}};

constexpr int kTutorialDepth = 90;
constexpr Vector2 kFrame{600, 330};
constexpr float kOverRoadY = 330.f, kUnderSkyY = -20.f;
constexpr Color kInk{0.165f, 0.106f, 0.176f, 1.f};
constexpr float kPanelBorder = 48.f, kButtonBorder = 40.f;
constexpr Vector2 kButtonSize{220, 92};
// Two buttons stand 2 × 125 = 250 apart and are 220 wide, which leaves a gap of 30 between them.
constexpr float kButtonY = -95.f, kButtonSpread = 125.f;

void BuildPanel(Transform& ui, GameManager& game, const PanelLook& look, int depth) {
    const float y = look.place == Place::OverRoad ? kOverRoadY : look.place == Place::UnderSky ? kUnderSkyY : 0.f;
    GameObject& panel = Ui::CreateObject(ui, std::string(look.name), {0, y});
    panel.AddComponent<RenderGroup>().depth = depth;
    if (look.place == Place::Dimmed) {
        // The plain fill the other panels dim with: it reaches every edge of the screen.
        UiSprite& dim = Ui::CreateObject(panel.transform(), "Backdrop").AddComponent<UiSprite>();
        dim.texture = SceneArt::StandIn(SceneArt::Kind::White);
        dim.width = Camera::kCanvasWidth;
        dim.height = Camera::kCanvasHeight;
        dim.color = {0.08f, 0.05f, 0.10f, 0.62f};
        dim.blocksPresses = true;
        dim.depth = -2;
    }
    UiSprite& frame = Ui::MakeSprite(panel.transform(), "Frame", {}, "panel", kFrame, kPanelBorder);
    frame.blocksPresses = true;
    frame.depth = -1;
    // Ink on the cream frame, which white would not read against.
    Label& text = Ui::MakeLocalizedLabel(panel.transform(), "Label", {0, 50}, look.textKey, 36, kInk);
    text.overflow = Label::Overflow::ShrinkContent;
    text.width = kFrame.x - 110;
    text.height = 150;
    text.depth = 2;
    const int count = look.buttons[1].key.empty() ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        const PanelButton& b = look.buttons[static_cast<size_t>(i)];
        const float x = count == 1 ? 0.f : (i == 0 ? -kButtonSpread : kButtonSpread);
        Button& button = Ui::MakeButton(
            panel.transform(), i == 0 ? "Accept" : "Cancel", {x, kButtonY}, fmt::format("button_{}_medium", b.colour),
            kButtonSize, b.key, [&game, action = b.action] { (game.*action)(); }, kButtonBorder);
        if (Transform* caption = button.transform().Find("Label")) {
            auto& label = *caption->gameObject().GetComponent<Label>();
            label.effect = Label::Effect::Outline;
            label.effectColor = kInk;
        }
    }
    panel.SetActive(false);
    game.*look.field = &panel;
}

// A gold ring around the knocked monster with an arrow over it, pulsing on real time (the game is paused).
void BuildAirMarker(Transform& road, GameManager& game) {
    Scene& s = road.gameObject().scene();
    GameObject& marker = s.CreateObject("TipAirMarker", &road);
    GameObject& ring = s.CreateObject("Ring", &marker.transform());
    ring.transform().SetLocalScale({190, 190, 1});
    auto& ringPicture = ring.AddComponent<SpriteRenderer>();
    ringPicture.texture = Resources::LoadFxSprite("ring");
    ringPicture.size = {1, 1};
    ringPicture.depth = 12;
    GameObject& arrow = s.CreateObject("Arrow", &marker.transform());
    arrow.transform().SetLocalPosition({0, 150, -1});
    arrow.transform().SetLocalEulerAngles({0, 0, 180});
    auto& arrowPicture = arrow.AddComponent<SpriteRenderer>();
    arrowPicture.texture = Resources::LoadSprite("icon_arrow_up");
    arrowPicture.size = {80, 80};
    arrowPicture.depth = 12;
    auto& pulse = marker.AddComponent<Animation>();
    pulse.unscaledTime = true;
    pulse.playAutomatically = true;
    pulse.AddClip(std::move(AnimationClip("pulse", WrapMode::Loop)
                                .Scale(0, {1, 1, 1})
                                .Scale(0.4f, {1.15f, 1.15f, 1}, Ease::Out)
                                .Scale(0.8f, {1, 1, 1}, Ease::In)));
    marker.SetActive(false);
    game.objTipAirMarker = &marker;
}
// A word under the worn artifacts on the HUD, pointing up at them. It stops nothing and takes no press: the
// player's first tap, wherever it lands, plays on and hides it.
void BuildTooltipTip(Transform& ui, GameManager& game, int depth) {
    constexpr Vector2 kAt{0, 300}, kSize{560, 110};
    GameObject& tip = Ui::CreateObject(ui, "TipTooltip", kAt);
    tip.AddComponent<RenderGroup>().depth = depth;
    Ui::MakeSprite(tip.transform(), "Frame", {}, "panel", kSize, kPanelBorder).depth = -1;
    UiSprite& arrow = Ui::MakeSprite(tip.transform(), "Arrow", {-60, kSize.y / 2 + 22}, "icon_arrow_up", {48, 48});
    arrow.depth = 1;
    Label& text = Ui::MakeLocalizedLabel(tip.transform(), "Label", {}, "TipTooltip", 28);
    text.overflow = Label::Overflow::ShrinkContent;
    text.width = kSize.x - 70;
    text.height = kSize.y - 30;
    text.effect = Label::Effect::Outline;
    text.effectColor = kInk;
    text.depth = 2;
    tip.SetActive(false);
    game.objTipTooltip = &tip;
}
}  // namespace

void BuildTutorialPanels(Transform& ui, Transform& road, GameManager& game) {
    // Panels that open in the same frame stack: each draws whole over the ones before it, never through them.
    for (size_t i = 0; i < kPanels.size(); ++i) BuildPanel(ui, game, kPanels[i], kTutorialDepth + static_cast<int>(i));
    BuildTooltipTip(ui, game, kTutorialDepth + static_cast<int>(kPanels.size()));
    BuildAirMarker(road, game);
}

}  // namespace wk
