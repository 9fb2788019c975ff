#include "frontend/menu_scene.h"

#include <fmt/format.h>

#include <string>

#include "field/map_manager.h"
#include "frontend/breathing_heroes.h"
#include "frontend/credits_page.h"
#include "frontend/main_menu_manager.h"
#include "frontend/menu_kit.h"
#include "frontend/menu_services.h"
#include "frontend/option_manager.h"
#include "frontend/option_panel.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/render_group.h"
#include "platform/ui/anchor.h"
#include "platform/ui/button.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/language_choice.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "progression/tooltip_manager.h"

namespace wk {
namespace {

using MenuKit::Size;

// The build number shown beside the version (the store's version code).
constexpr int kAndroidVersionCode = 1;
// Canvas px a second the background drifts leftwards.
constexpr float kBackgroundDrift = 28.f;

// Layout in canvas px from the centre, y up. Everything the thumb needs is in the lower half.
constexpr float kTitleY = 476, kHighscoreY = 372, kCollectionY = 306, kStripY = 252;
constexpr float kTitleWidth = 680;
// The collection strip under the count: up to two lines of ten.
constexpr float kStripCell = 56;
// With 20 artifacts in all, ten per line gives the two lines the strip has room for.
constexpr int kStripPerLine = 10;
constexpr float kHeroFeetY = -150, kHeroX = 150, kHeroSize = 330;
// The two big buttons and the round row stand 124 apart; with buttons 112 high, that leaves a gap
// of 12 between New Game and Continue.
constexpr float kNewGameY = -238, kContinueY = -362, kRoundRowY = -486, kVersionY = -618;
constexpr Vector2 kMainButton{420, 112};
constexpr float kRoundButton = 104;

// The message plate and where its centre stands from the canvas's top left corner (y up).
constexpr Vector2 kMessagePlate{380, 84}, kMessageCentre{12 + 190, -(8 + 42)};

// Draw order of the panels.
constexpr int kMenuDepth = 10, kPanelDepth = 50, kStoryDepth = 60, kOptionsDepth = 70, kDialogDepth = 80,
              kMessageDepth = 90, kFaderDepth = 100;

// Wraps a menu handler for a button. The manager is looked up at each press instead of being
// captured, so a press after the menu is gone does nothing rather than reach a dead object. No
// sound is added here.
template <class F>
std::function<void()> Call(F f) {
    return [f] {
        if (MainMenuManager::instance) (MainMenuManager::instance->*f)();
    };
}

void Background(Transform& ui, MainMenuManager& m) {
    GameObject& scroller = Ui::CreateObject(ui, "MapManager");
    auto& map = scroller.AddComponent<MapManager>();
    map.scrollSpeed = kBackgroundDrift;
    // Two tiles lie side by side, the second one canvas width to the right, so picture follows
    // from the right as the background drifts left. The manager gets both tiles as well, because
    // its Start replaces their picture.
    for (int i = 0; i < 2; ++i) {
        GameObject& tile =
            Ui::CreateObject(scroller.transform(), i == 0 ? "Map1" : "Map2", {Camera::kCanvasWidth * i, 0});
        // Turned over (and the picture with it): SDL's software rasteriser reads outside its buffers for a UI quad
        // cut at the screen's edge when it keeps the UI's own turn; the play scene's quads turn the other way.
        tile.transform().SetLocalScale({Camera::kCanvasWidth, -1, 1});
        UiTexture& picture = tile.AddComponent<UiTexture>();
        // The width is 1 because the tile's x scale already supplies the canvas width; a full
        // width here would be multiplied by it.
        picture.width = 1;
        picture.height = Camera::kCanvasHeight;
        // The second tile shows the picture mirrored, so the seams always join matching edges.
        picture.uvRect = i == 0 ? Rect{0, 1, 1, 0} : Rect{1, 1, 0, 0};
        picture.depth = 0;
        // A first picture for the scene as built; MainMenuManager::Start then puts a randomly
        // drawn one on both tiles.
        picture.mainTexture = Resources::LoadTexture(MainMenuManager::BackgroundPath(1));
        (i == 0 ? map.Map1 : map.Map2) = &tile;
        (i == 0 ? m.objMap1 : m.objMap2) = &tile;
    }
}

void TitleScreen(Transform& ui, MainMenuManager& m) {
    // The game's name as the language writes it, in the bold face of its script, shrunk to fit the screen.
    Language::Choose(Device::SystemLanguage(), Language::SceneFonts::Installed());
    Label& title = MenuKit::Text(ui, "Title", {0, kTitleY}, "Wendelkin", 116, MenuKit::kGoldText);
    title.font = Fonts::ForLanguage(Localization::language(), FontWeight::Bold);
    title.overflow = Label::Overflow::ShrinkContent;
    title.multiLine = false;
    title.width = kTitleWidth;
    title.height = 116 * 1.5f;
    title.effectDistance = 6;
    title.depth = 5;
    m.labelTitle = &title;

    MenuKit::Sliced(ui, "HighscorePlate", {0, kHighscoreY}, "panel_dark", {440, 78}, 36, 3);
    Ui::MakeSprite(ui, "HighscoreIcon", {-180, kHighscoreY}, "icon_trophy", {50, 50}).depth = 4;
    Label& caption =
        MenuKit::Text(ui, "HighscoreCaption", {-145, kHighscoreY}, "MenuHighscore", 26, MenuKit::kGoldText);
    caption.pivot = {0, 0.5f};
    caption.overflow = Label::Overflow::ShrinkContent;
    caption.multiLine = false;
    caption.width = 170;
    caption.height = 50;
    Label& score = MenuKit::Plain(ui, "highscoreLabel", {190, kHighscoreY}, "0", 36);
    score.pivot = {1, 0.5f};

    Ui::MakeSprite(ui, "CollectionIcon", {-40, kCollectionY}, "icon_artifact", {40, 40}).depth = 4;
    Label& count = MenuKit::Plain(ui, "ArtifactsNum", {-12, kCollectionY}, "0/20", 28);
    count.pivot = {0, 0.5f};
    GameObject& strip = Ui::CreateObject(ui, "ArtifactStrip", {0, kStripY});
    auto& grid = strip.AddComponent<Grid>();
    grid.cellWidth = grid.cellHeight = kStripCell;
    grid.maxPerLine = kStripPerLine;
    m.gridArtifact = &strip.transform();
    GameObject& entry = Ui::CreateObject(ui, "ArtifactEntry", {0, kStripY});
    UiTexture& icon = entry.AddComponent<UiTexture>();
    icon.width = icon.height = kStripCell - 4;
    icon.depth = 4;
    // Holding an owned artifact explains it, as on the run's HUD.
    TooltipManager::Attach(entry, TooltipManager::Kind::Artifact, nullptr);
    MenuKit::Plain(entry.transform(), "Label", {0, -kStripCell / 2 + 6}, "", 16).depth = 5;
    entry.SetActive(false);
    m.objArtifactEntry = &entry;

    BuildBreathingHeroes(ui, kHeroX, kHeroFeetY, kHeroSize, 3);
}

void MainButtons(Transform& ui, MainMenuManager& m) {
    GameObject& buttons = Ui::CreateObject(ui, "MainButtons");
    buttons.AddComponent<RenderGroup>().depth = kMenuDepth;
    Transform& b = buttons.transform();
    MenuKit::PillButton(b, "NewGame", {0, kNewGameY}, "green", Size::Large, kMainButton, "MenuNewGame",
                        Call(&MainMenuManager::ClickNewGame));
    m.objContinue = &MenuKit::PillButton(b, "Continue", {0, kContinueY}, "gold", Size::Large, kMainButton,
                                         "MenuContinue", Call(&MainMenuManager::ClickContinue))
                         .gameObject();
    // The round row; the games service's buttons stand in a row of their own above the title.
    struct Round {
        const char* name;
        const char* colour;
        const char* icon;
        const char* key;
        void (MainMenuManager::*handler)();
    };
    const Round row[] = {{"Option", "blue", "options", "MenuOptions", &MainMenuManager::OpenOption},
                         {"Credit", "violet", "book", "MenuCredit", &MainMenuManager::ClickCredit},
                         {"Daziz", "blue", "forum", "MenuForum", &MainMenuManager::OpenDaziz},
                         {"Share", "green", "share", "MenuShare", &MainMenuManager::ClickShare}};
    const float step = 150;
    for (size_t i = 0; i < std::size(row); ++i)
        MenuKit::RoundButton(b, row[i].name, {-step * 1.5f + step * static_cast<float>(i), kRoundRowY}, row[i].colour,
                             kRoundButton, row[i].icon, row[i].key, Call(row[i].handler));
    const bool mainEdition = Device::PackageIdentifier() == Settings::String("mainEditionIdentifier");
    Label& version =
        MenuKit::Plain(ui, "VersionLabel", {340, kVersionY - 14},
                       MainMenuManager::VersionText(Device::VersionText(), kAndroidVersionCode, mainEdition), 24);
    // Standing on the bottom edge's margin, so a larger text size grows it upwards and keeps it on screen.
    version.pivot = {1, 0.f};
    m.objMenu = &buttons;
}

Button& PanelButton(Transform& panel, const char* name, Vector2 at, const char* colour, const char* key,
                    std::function<void()> onClick, Vector2 extent = {240, 100}) {
    return MenuKit::PillButton(panel, name, at, colour, Size::Medium, extent, key, std::move(onClick));
}

void ModePanel(Transform& ui, MainMenuManager& m) {
    GameObject& panel = MenuKit::Panel(ui, "ModePanel", kPanelDepth, {620, 700}, "MenuSelectMode");
    Transform& p = panel.transform();
    const struct {
        const char* name;
        const char* colour;
        const char* key;
        const char* infoKey;
        float y;
        void (MainMenuManager::*handler)();
    } modes[] = {{"StoryMode", "green", "MenuStory", "MenuStoryInfo", 180, &MainMenuManager::StoryNewGame},
                 {"EndlessMode", "violet", "MenuEndless", "MenuEndlessInfo", -40, &MainMenuManager::EndlessNewGame}};
    for (const auto& mode : modes) {
        MenuKit::PillButton(p, mode.name, {0, mode.y}, mode.colour, Size::Large, {440, 112}, mode.key,
                            Call(mode.handler));
        Label& info = MenuKit::Text(p, std::string(mode.name) + "Info", {0, mode.y - 92}, mode.infoKey, 26,
                                    MenuKit::kParchmentInk);
        info.effect = Label::Effect::None;
        info.overflow = Label::Overflow::ShrinkContent;
        info.width = 520;
        info.height = 64;
    }
    PanelButton(p, "CloseButton", {0, -270}, "red", "MenuBack", Call(&MainMenuManager::CloseMode));
    m.objModePanel = &panel;
}

void CharacterPanel(Transform& ui, MainMenuManager& m) {
    GameObject& panel = MenuKit::Panel(ui, "CharacterPanel", kPanelDepth, {660, 780}, "MenuSelectHero");
    Transform& p = panel.transform();
    const struct {
        const char* name;
        const char* picture;
        const char* key;
        float x;
        bool faceLeft;
        void (MainMenuManager::*handler)();
    } heroes[] = {
        {"Knight", "texture/character/Knight M_1", "MenuKnight", -150, false, &MainMenuManager::SelectKnight},
        {"Sorceress", "texture/character/Sorcerer_1", "MenuSorceress", 150, true, &MainMenuManager::SelectSorcerer}};
    for (const auto& hero : heroes) {
        Button& card =
            MenuKit::PillButton(p, hero.name, {hero.x, 40}, "white", Size::Large, {270, 440}, "", Call(hero.handler));
        UiTexture& body = Ui::CreateObject(card.transform(), "Picture", {0, 40}).AddComponent<UiTexture>();
        body.mainTexture = Resources::LoadTexture(hero.picture);
        body.width = body.height = 250;
        body.depth = 2;
        if (hero.faceLeft) body.uvRect = {1, 0, 0, 1};
        // Ink on the white card: gold there would not read.
        Label& name = MenuKit::Text(card.transform(), "Label", {0, -160}, hero.key, 36, MenuKit::kInk);
        name.overflow = Label::Overflow::ShrinkContent;
        name.multiLine = false;
        name.width = 240;
        name.height = 56;
    }
    PanelButton(p, "CloseButton", {0, -320}, "red", "MenuBack", Call(&MainMenuManager::CloseSelectCharacter));
    m.objCharacterPanel = &panel;
}

void ArtifactPanel(Transform& ui, MainMenuManager& m) {
    GameObject& panel = MenuKit::Panel(ui, "ArtifactPanel", kPanelDepth, {680, 1120}, "MenuEquipTitle");
    Transform& p = panel.transform();
    constexpr float kSlotY = 400, kSlotGap = 170, kSlotSize = 136;
    for (int k = 0; k < MainMenuManager::kSlotCount; ++k) {
        const float x = kSlotGap * static_cast<float>(k - 1);
        auto emptySlot = [k] {
            if (MainMenuManager::instance) MainMenuManager::instance->ClickCharArtifact(k + 1);
        };
        Button& slot = MenuKit::PillButton(p, fmt::format("Slot{}", k + 1), {x, kSlotY}, "white", Size::Small,
                                           {kSlotSize, kSlotSize}, "", emptySlot);
        slot.gameObject().GetComponent<UiSprite>()->color = {0.55f, 0.45f, 0.38f, 1};
        UiTexture& picture = Ui::CreateObject(slot.transform(), "Texture").AddComponent<UiTexture>();
        picture.width = picture.height = 108;
        picture.depth = 2;
        // The worn artifact takes the press itself: holding it explains it, releasing empties the slot.
        picture.gameObject().AddComponent<Button>().onClick = emptySlot;
        TooltipManager::Attach(picture.gameObject(), TooltipManager::Kind::Artifact, nullptr);
        picture.gameObject().SetActive(false);
        m.textureArtifact[static_cast<size_t>(k)] = &picture;
        Label& level = MenuKit::Plain(slot.transform(), "Level", {0, -52}, "", 24);
        m.lvArtfact[static_cast<size_t>(k)] = &level;
    }
    Label& hint = MenuKit::Text(p, "HintLabel", {0, 300}, "MenuEquipHint", 26, MenuKit::kParchmentInk);
    hint.effect = Label::Effect::None;
    hint.overflow = Label::Overflow::ShrinkContent;
    hint.width = 600;
    hint.height = 60;
    constexpr int kColumns = 5;
    constexpr float kCell = 112, kCellStep = 120, kFirstRowY = 200;
    for (int n = 1; n <= MainMenuManager::kArtifactCount; ++n) {
        const int c = (n - 1) % kColumns, r = (n - 1) / kColumns;
        const Vector2 at{kCellStep * static_cast<float>(c - 2), kFirstRowY - kCellStep * static_cast<float>(r)};
        UiSprite& cell = MenuKit::Sliced(p, std::to_string(n), at, "slot", {kCell, kCell}, 24, 1);
        UiSprite& lock = Ui::MakeSprite(cell.transform(), "Lock", {}, "lock", {48, 48});
        lock.color = {1, 1, 1, 0.45f};
        lock.depth = 2;
        UiTexture& picture = Ui::CreateObject(cell.transform(), "Texture").AddComponent<UiTexture>();
        picture.mainTexture = Resources::LoadTexture(fmt::format("texture/artifact/{}", n));
        picture.width = picture.height = 100;
        picture.depth = 3;
        picture.gameObject().AddComponent<Button>().onClick = [n] {
            if (MainMenuManager::instance) MainMenuManager::instance->Click_n(n);
        };
        TooltipManager::Attach(picture.gameObject(), TooltipManager::Kind::Artifact, nullptr);
        MenuKit::Plain(picture.transform(), "Label", {0, -44}, "", 24).depth = 4;
        picture.gameObject().SetActive(false);
    }
    PanelButton(p, "Cancel", {-140, -450}, "red", "MenuCancel", Call(&MainMenuManager::EquipArtifactCancel));
    PanelButton(p, "OK", {140, -450}, "green", "MenuStart", Call(&MainMenuManager::EquipArtifactOK));
    m.objArtifactPanel = &panel;
}

// A full-screen page that a tap anywhere leaves (the prologue starts the run).
GameObject& TapPage(Transform& ui, const char* name, const char* titleKey, const char* textKey) {
    GameObject& page = MenuKit::Panel(ui, name, kStoryDepth, {640, 980}, titleKey);
    Transform* backdrop = page.transform().Find("Backdrop");
    backdrop->gameObject().AddComponent<Button>().onClick = Call(&MainMenuManager::OnClick);
    backdrop->gameObject().GetComponent<Button>()->pressedScale = 1;
    Label& text = MenuKit::Text(page.transform(), "Text", {0, 190}, textKey, 34, MenuKit::kParchmentInk);
    text.effect = Label::Effect::None;
    text.overflow = Label::Overflow::ShrinkContent;
    text.width = 540;
    text.height = 420;
    BuildBreathingHeroes(page.transform(), 120, -350, 240, 2);
    Label& touch = MenuKit::Text(page.transform(), "Touch", {0, -420}, "MenuTouch", 30, MenuKit::kGoldText);
    AnimationClip blink("Blink", WrapMode::Loop);
    blink.Alpha(0, 1).Alpha(0.7f, 0.25f, Ease::InOut).Alpha(1.4f, 1, Ease::InOut);
    Animation& animation = touch.gameObject().AddComponent<Animation>();
    animation.AddClip(std::move(blink));
    animation.playAutomatically = true;
    return page;
}

void OptionsPanel(Transform& ui, Scene& s, MainMenuManager& m) {
    GameObject& panel = MenuKit::Panel(ui, "OptionWindow", kOptionsDepth, {600, 1000}, "OptionTitle");
    auto& options = s.CreateObject("OptionManager").AddComponent<OptionManager>();
    options.objOptionPanel = &panel;
    BuildOptionRows(panel.transform(), options);
    PanelButton(panel.transform(), "CloseButton", {0, -420}, "red", "OptionClose", Call(&MainMenuManager::CloseOption));
    m.objOptionPanel = &panel;
}

void Overlays(Transform& ui, MainMenuManager& m) {
    // Messages stand in the top left corner, left of the service buttons and above the title, where they cover
    // nothing the player looks at.
    GameObject& message = Ui::CreateObject(
        ui, "Message", {kMessageCentre.x - Camera::kCanvasWidth / 2, Camera::kCanvasHeight / 2 + kMessageCentre.y});
    message.AddComponent<RenderGroup>().depth = kMessageDepth;
    auto& anchor = message.AddComponent<Anchor>();
    anchor.side = Anchor::Side::TopLeft;
    anchor.pixelOffset = kMessageCentre;
    Label& text = MenuKit::Plain(message.transform(), "labelMessage", {}, "", 30, MenuKit::kGoldText);
    text.overflow = Label::Overflow::ShrinkContent;
    text.width = kMessagePlate.x - 36;
    text.height = kMessagePlate.y - 12;
    MenuKit::Sliced(text.transform(), "Plate", {}, "panel_dark", kMessagePlate, 36, 0);
    text.gameObject().SetActive(false);
    m.labelMessage = &text;

    GameObject& fader = Ui::CreateObject(ui, "Fader");
    fader.AddComponent<RenderGroup>().depth = kFaderDepth;
    UiSprite& veil = fader.AddComponent<UiSprite>();
    veil.texture = MenuKit::White();
    veil.width = Camera::kCanvasWidth;
    veil.height = Camera::kCanvasHeight;
    veil.color = {0.02f, 0.01f, 0.03f, 0};
    veil.blocksPresses = true;
    fader.SetActive(false);
    m.objFader = &fader;
}

}  // namespace

void BuildMenuScene(Scene& s) {
    // The music plays on this object's source.
    s.CreateObject(std::string(SoundManager::kMusicObject)).AddComponent<AudioSource>();
    Transform& ui = Ui::CreateRoot(s);
    GameObject& controller = s.CreateObject("MainMenuManager");
    MainMenuManager& m = controller.AddComponent<MainMenuManager>();
    Background(ui, m);
    TitleScreen(ui, m);
    MainButtons(ui, m);
    BuildMenuServices(ui, m, kPanelDepth, kDialogDepth);
    ModePanel(ui, m);
    CharacterPanel(ui, m);
    ArtifactPanel(ui, m);
    m.objPrologue = &TapPage(ui, "Prologue", "MenuStory", "MenuPrologue");
    m.objCredit = &BuildCreditsPage(ui, kStoryDepth, Call(&MainMenuManager::OnClick));
    OptionsPanel(ui, s, m);
    m.objDialogNew = &MenuKit::Dialog(ui, "newGame", kDialogDepth, "MenuNewGameConfirm",
                                      Call(&MainMenuManager::ActiveSelectMode), Call(&MainMenuManager::CancelNewGame));
    m.objDialogExit = &MenuKit::Dialog(ui, "exitGame", kDialogDepth, "MenuExitConfirm",
                                       Call(&MainMenuManager::AcceptExit), Call(&MainMenuManager::CancelExit));
    Overlays(ui, m);
    TooltipManager::MakeSceneTooltip(ui);
}

void RegisterMenuScene() { Scene::Register(std::string(kMenuSceneName), BuildMenuScene); }

}  // namespace wk
