#include "play/main_scene.h"

#include <functional>
#include <memory>
#include <string>

#include "combat/character_manager.h"
#include "field/land_manager.h"
#include "field/map_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/render_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/anchor.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "play/combat_scene.h"
#include "play/game_manager.h"
#include "play/scene_art.h"

namespace wk {
namespace {

using Kind = SceneArt::Kind;

// --- The play area: local units as the game's numbers use them, shown 1300 units across the canvas ---
constexpr float kWorldPerUnit = 1.f / kPlayAreaUnitsPerWorldUnit;
constexpr float kViewWidth = 1300.f;
constexpr float kUnitsPerCanvasPixel = kViewWidth / Camera::kCanvasWidth;
// The ground line (where monsters and the hero stand) sits at this canvas row, in the upper middle.
constexpr float kGroundY = -155.f;
constexpr float kGroundCanvasRow = 640.f;
constexpr float kCameraCentreY = kGroundY - (Camera::kCanvasHeight / 2 - kGroundCanvasRow) * kUnitsPerCanvasPixel;
constexpr Vector3 kHeroPosition{-250.f, kGroundY, -2.f};
constexpr Vector3 kHeroSize{128.f, 128.f, 1.f};
constexpr float kGroundTop = -200.f;
constexpr float kGroundHeight = 360.f;
constexpr float kMapCentreY = 260.f;
constexpr float kMapHeight = 930.f;
constexpr Color kSkyColour{0.45f, 0.70f, 0.95f, 1.f};

// Draw order inside the world camera.
constexpr int kMapDepth = 0, kGroundDepth = 1, kStageDepth = 5, kHeroDepth = 6, kHeroGearDepth = 7, kOverHeadDepth = 9;
// Draw order of the UI panels.
constexpr int kHudDepth = 0, kControlsDepth = 0, kPanelDepth = 50, kDialogDepth = 80;
constexpr float kBorder = 22.f;

GameObject& WorldObject(Scene& s, std::string name, Transform* parent, Vector3 position, Vector3 scale = {1, 1, 1}) {
    GameObject& o = s.CreateObject(std::move(name), parent);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    return o;
}

SpriteRenderer& Picture(GameObject& o, std::shared_ptr<Texture> texture, Vector2 size, int depth) {
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.texture = std::move(texture);
    sprite.size = size;
    sprite.depth = depth;
    return sprite;
}

UiSprite& UiPicture(Transform& parent, std::string name, Vector2 position, Kind kind, Vector2 size, float border = 0) {
    auto& sprite = Ui::CreateObject(parent, std::move(name), position).AddComponent<UiSprite>();
    sprite.texture = SceneArt::StandIn(kind);
    sprite.width = size.x;
    sprite.height = size.y;
    if (border > 0) {
        sprite.type = UiSprite::Type::Sliced;
        sprite.border = {border, border, border, border};
    }
    return sprite;
}

Button& UiButton(Transform& parent, std::string name, Vector2 position, std::string_view spriteName, Kind kind,
                 Vector2 size, std::string_view labelKey, std::function<void()> onClick) {
    Button& button = Ui::MakeButton(parent, std::move(name), position, spriteName, size, labelKey, std::move(onClick), kBorder);
    auto* sprite = button.gameObject().GetComponent<UiSprite>();
    if (sprite && !sprite->texture) sprite->texture = SceneArt::StandIn(kind);
    return button;
}

Label& Text(Transform& parent, std::string name, Vector2 position, std::string_view text, int size, Color colour = Color::white()) {
    Label& label = Ui::MakeLabel(parent, std::move(name), position, text, size, colour);
    label.effect = Label::Effect::Outline;
    label.depth = 2;
    return label;
}

// A hidden full-screen panel with a dimmed backdrop, a frame and a title "Label".
GameObject& PanelShell(Transform& parent, std::string name, int depth, Vector2 frameSize, std::string_view title) {
    GameObject& panel = Ui::CreateObject(parent, std::move(name));
    panel.AddComponent<RenderGroup>().depth = depth;
    UiSprite& dim = UiPicture(panel.transform(), "Backdrop", {}, Kind::White, {Camera::kCanvasWidth, Camera::kCanvasHeight});
    dim.color = {0, 0, 0, 0.55f};
    dim.blocksPresses = true;
    dim.depth = -2;
    UiPicture(panel.transform(), "Frame", {}, Kind::Panel, frameSize, kBorder).depth = -1;
    Text(panel.transform(), "Label", {0, frameSize.y / 2 - 60}, title, 48, {1.f, 0.85f, 0.45f, 1});
    panel.SetActive(false);
    return panel;
}

// A counter on the HUD: an icon with a label to its right; the label is the returned object.
GameObject& Counter(Transform& parent, std::string name, Vector2 position, Kind icon, std::string_view text) {
    GameObject& root = Ui::CreateObject(parent, std::move(name), position);
    UiPicture(root.transform(), "Icon", {-40, 0}, icon, {44, 44}).depth = 2;
    Label& label = Text(root.transform(), "Label", {20, 0}, text, 30);
    return label.gameObject();
}

// A bar: a framed back and a fill that shows the share; returns the fill.
GameObject& Bar(Transform& parent, std::string name, Vector2 position, Kind fill, Vector2 size) {
    GameObject& root = Ui::CreateObject(parent, std::move(name), position);
    UiPicture(root.transform(), "Back", {}, Kind::BarBack, size, 10).depth = 1;
    UiSprite& bar = UiPicture(root.transform(), "Fill", {}, fill, {size.x - 10, size.y - 10}, 10);
    bar.depth = 2;
    return bar.gameObject();
}

AnimationClip CloseClip(std::string_view name) {
    AnimationClip clip{std::string(name)};
    clip.Scale(0, {1, 1, 1}).Scale(0.45f, {0.05f, 0.05f, 1}, Ease::In);
    return clip;
}

// --- Templates of the pools: hidden under one inactive parent, copied by the pools' factories ---
struct Templates {
    GameObject* root;
    GameObject* Make(Scene& s, const char* name, std::shared_ptr<Texture> picture, int depth) const {
        GameObject& o = s.CreateObject(name, &root->transform());
        if (picture) Picture(o, std::move(picture), {1, 1}, depth);
        return &o;
    }
};

void BuildTemplates(Scene& s, GameManager& g) {
    Templates t{&s.CreateObject("Templates")};
    t.root->SetActive(false);
    g.objMonster = t.Make(s, "Monster", SceneArt::TextureOr("texture/monster/Slime_1", Kind::Monster), kStageDepth);
    g.objMonster->tag = "Monster";
    g.objMonster->AddComponent<BoxCollider>().isTrigger = true;
    g.objMonster->AddComponent<Rigidbody>().useGravity = false;
    GameObject& hpUi = s.CreateObject("miniHpUI", &g.objMonster->transform());
    hpUi.transform().SetLocalPosition({0, 0.6f, -0.1f});
    Picture(s.CreateObject("miniHpBar", &hpUi.transform()), SceneArt::StandIn(Kind::HpFill), {0.8f, 0.08f}, kOverHeadDepth);
    g.objDeco = t.Make(s, "Deco", SceneArt::TextureOr("texture/deco/1_barrel", Kind::Panel), kStageDepth);
    g.objTreasure = t.Make(s, "Treasure", SceneArt::TextureOr("texture/chest/0_closed", Kind::Panel), kStageDepth);
    g.objCoin = t.Make(s, "Coin", SceneArt::SpriteOr("coin_1", Kind::Coin), kOverHeadDepth);
    g.objGem = t.Make(s, "Gem", SceneArt::SpriteOr("gem", Kind::Gem), kOverHeadDepth);
    g.objKey = t.Make(s, "Key", SceneArt::SpriteOr("key", Kind::Key), kOverHeadDepth);
    g.objPotion = t.Make(s, "Potion", SceneArt::SpriteOr("potion_hp", Kind::PotionButton), kOverHeadDepth);
    g.objManaPotion = t.Make(s, "ManaPotion", SceneArt::SpriteOr("potion_mp", Kind::SkillButton), kOverHeadDepth);
    g.objUsedKey = t.Make(s, "UsedKey", SceneArt::SpriteOr("key_used", Kind::Key), kOverHeadDepth);
    g.objBonfire = t.Make(s, "Bonfire", SceneArt::TextureOr("texture/bonfire/bonfire_1", Kind::GoButton), kStageDepth);
    g.objFireball = t.Make(s, "Fireball", SceneArt::SpriteOr("fireball", Kind::GoButton), kOverHeadDepth);
    // Texts over the road: damage numbers and messages carry a label child drawn by the world camera.
    for (GameObject** field : {&g.objDamage, &g.objMessage}) {
        *field = t.Make(s, field == &g.objDamage ? "Damage" : "Message", nullptr, 0);
        Label& label = s.CreateObject("Label", &(*field)->transform()).AddComponent<Label>();
        label.fontSize = 56;
        label.effect = Label::Effect::Outline;
        label.depth = kOverHeadDepth;
    }
}

// --- The road, the background and the hero ---
void BuildPlayArea(Scene& s, GameManager& g, CharacterManager*& heroOut) {
    GameObject& cameraObject = s.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetLocalPosition({0, kCameraCentreY * kWorldPerUnit, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = kViewWidth * Camera::kCanvasHeight / Camera::kCanvasWidth / 2 * kWorldPerUnit;
    camera.cullingMask = 1u;
    camera.clearBackground = true;
    camera.backgroundColor = kSkyColour;

    GameObject& area = WorldObject(s, "PlayArea", nullptr, {}, {kWorldPerUnit, kWorldPerUnit, 1});
    Transform* root = &area.transform();

    // Background panels are turned half a circle so their own +x runs leftwards; the picture is flipped back.
    GameObject& map = WorldObject(s, "MapManager", root, {});
    auto& mapManager = map.AddComponent<MapManager>();
    for (int i = 0; i < 2; ++i) {
        GameObject& panel = WorldObject(s, i == 0 ? "Map1" : "Map2", &map.transform(), {i * kViewWidth, kMapCentreY, 5},
                                        {kViewWidth, kMapHeight, 1});
        panel.transform().SetLocalEulerAngles({0, 0, 180});
        SpriteRenderer& picture = Picture(panel, SceneArt::StandIn(Kind::Sky), {1, 1}, kMapDepth);
        picture.flipX = picture.flipY = true;
        WorldObject(s, "SecretSpot", &panel.transform(), {0.3f, 0.1f, -0.1f}, {0.05f, 0.08f, 1}).SetActive(false);
        (i == 0 ? mapManager.Map1 : mapManager.Map2) = &panel;
    }

    GameObject& land = WorldObject(s, "LandManager", root, {});
    auto& landManager = land.AddComponent<LandManager>();
    for (int i = 0; i < 2; ++i) {
        GameObject& tile = WorldObject(s, i == 0 ? "Land1" : "Land2", &land.transform(),
                                       {i * LandManager::kTileWidth, kGroundTop, 4});
        SpriteRenderer& picture = Picture(tile, SceneArt::SpriteOr("tile1", Kind::Ground), {LandManager::kTileWidth, kGroundHeight}, kGroundDepth);
        picture.pivot = {0.5f, 1.f};
        (i == 0 ? landManager.Land1 : landManager.Land2) = &tile;
    }

    GameObject& weather = WorldObject(s, "WeatherPanel", root, {0, 200, -8});
    WorldObject(s, "Rainfall", &weather.transform(), {}).SetActive(false);
    WorldObject(s, "Snowfall", &weather.transform(), {}).SetActive(false);

    g.stagePool = &WorldObject(s, "StagePool", root, {}).transform();
    g.objectPool = &WorldObject(s, "ObjectPool", root, {}).transform();

    GameObject& heroObject = WorldObject(s, std::string(CharacterManager::kObjectName), root, kHeroPosition, kHeroSize);
    heroObject.tag = std::string(CharacterManager::kTag);
    Picture(heroObject, SceneArt::TextureOr("texture/character/Knight M_1", Kind::Hero), {1, 1}, kHeroDepth);
    heroObject.AddComponent<BoxCollider>().size = {1.f, 0.9f};
    auto& moves = heroObject.AddComponent<Animation>();
    moves.AddClip(std::move(AnimationClip("hero_move", WrapMode::Loop)
                                .Position(0, kHeroPosition)
                                .Position(0.15f, kHeroPosition + Vector3{0, 6, 0}, Ease::Out)
                                .Position(0.3f, kHeroPosition, Ease::In)));
    moves.AddClip(std::move(AnimationClip("hero_die").Rotation(0, 0).Rotation(0.4f, 90, Ease::Out)
                                .Position(0, kHeroPosition).Position(0.4f, kHeroPosition + Vector3{0, -30, 0})));
    // The hero is wired after the controller exists, so its component starts after the controller's.
    GameObject& weapon = WorldObject(s, "Weapon", &heroObject.transform(), {0.3f, 0, -0.1f}, {0.6f, 0.6f, 1});
    Picture(weapon, SceneArt::StandIn(Kind::Sword), {1, 1}, kHeroGearDepth);
    GameObject& shield = WorldObject(s, "Shield", &heroObject.transform(), {0.12f, 0.23f, -0.2f}, {0.45f, 0.45f, 1});
    Picture(shield, SceneArt::StandIn(Kind::Shield), {1, 1}, kHeroGearDepth + 1);

    GameObject& miniBar = WorldObject(s, "MiniHpBar", &heroObject.transform(), {0, 0.62f, -0.3f});
    Picture(WorldObject(s, "Back", &miniBar.transform(), {}), SceneArt::StandIn(Kind::BarBack), {0.8f, 0.1f}, kOverHeadDepth);
    GameObject& miniFill = WorldObject(s, "Fill", &miniBar.transform(), {0, 0, -0.1f});
    Picture(miniFill, SceneArt::StandIn(Kind::HpFill), {0.74f, 0.06f}, kOverHeadDepth + 1);
    miniBar.SetActive(false);
    GameObject& bubble = WorldObject(s, "ShieldEffect", &heroObject.transform(), {0, 0, -0.4f}, {1.4f, 1.4f, 1});
    Picture(bubble, SceneArt::StandIn(Kind::Gem), {1, 1}, kOverHeadDepth).color = {1, 1, 1, 0.35f};
    bubble.SetActive(false);
    GameObject& dialogue = WorldObject(s, "Dialogue", &heroObject.transform(), {0.6f, 0.9f, -0.5f});
    Label& said = s.CreateObject("text", &dialogue.transform()).AddComponent<Label>();
    said.fontSize = 40;
    said.effect = Label::Effect::Outline;
    said.depth = kOverHeadDepth;
    dialogue.SetActive(false);

    auto& hero = heroObject.AddComponent<CharacterManager>();
    hero.charState = CharState::READY;
    hero.objWeapon = &weapon;
    hero.objShield = &shield;
    hero.objMiniHpBar = &miniBar;
    hero.miniHpBar = &miniFill;
    hero.objShieldEffect = &bubble;
    hero.objCharacterDialogue = &dialogue;
    heroOut = &hero;
}

// --- HUD on top, controls in the lower third, panels over everything ---
void BuildInterface(Scene& s, GameManager& g, CharacterManager& hero) {
    Transform& ui = Ui::CreateRoot(s);
    GameObject& mainUI = Ui::CreateObject(ui, "MainUI");
    g.objMainUI = &mainUI;
    Transform& m = mainUI.transform();

    GameObject& hud = Ui::CreateObject(m, "HUD", {0, 560});
    hud.AddComponent<RenderGroup>().depth = kHudDepth;
    Transform& h = hud.transform();
    UiPicture(h, "Frame", {0, 0}, Kind::Panel, {712, 164}, kBorder);
    Text(h, "HPLabel", {-320, 42}, "HP", 26, {1, 0.6f, 0.6f, 1});
    hero.hpBar = &Bar(h, "HP", {-130, 42}, Kind::HpFill, {330, 34});
    hero.valueHP = &Text(h, "ValueHP", {-130, 42}, "100/100", 24).gameObject();
    Text(h, "MPLabel", {-320, -2}, "MP", 26, {0.6f, 0.75f, 1, 1});
    hero.mpBar = &Bar(h, "MP", {-130, -2}, Kind::MpFill, {330, 34});
    hero.valueMP = &Text(h, "ValueMP", {-130, -2}, "100/100", 24).gameObject();
    g.coinLabel = &Counter(h, "GoldLabel", {200, 46}, Kind::Coin, "0 G");
    hero.gemLabel = &Counter(h, "Gem", {160, 0}, Kind::Gem, "0");
    hero.keyLabel = &Counter(h, "Key", {275, 0}, Kind::Key, "0");
    g.labelScore = &Text(h, "Score", {0, -52}, "0", 30, {1, 0.9f, 0.5f, 1}).gameObject();
    g.objDistance = &Text(h, "Distance", {220, -52}, "0m", 28).gameObject();
    g.objDistance->SetActive(false);

    UiButton(m, "PauseButton", {-300, 430}, "ui_button", Kind::Button, {90, 80}, "II", [&g] { g.ActivePause(); });
    Button& shopButton = UiButton(m, "ShopButton", {280, 430}, "ui_button", Kind::Button, {140, 80}, "Shop", [&g] { g.OpenShop(); });
    shopButton.gameObject().AddComponent<Animation>().AddClip(CloseClip(GameManager::kShopButtonCloseClip));
    g.labelShop = &shopButton.transform().Find("Label")->gameObject();

    GameObject& controls = Ui::CreateObject(m, "Controls", {0, -430});
    controls.AddComponent<RenderGroup>().depth = kControlsDepth;
    UiPicture(controls.transform(), "Frame", {}, Kind::Panel, {716, 430}, kBorder);

    GameObject& speedPanel = Ui::CreateObject(m, "SpeedPanel", {0, -280});
    speedPanel.AddComponent<RenderGroup>().depth = kControlsDepth + 1;
    Text(speedPanel.transform(), "Label", {-275, 0}, "Speed", 30);
    const std::pair<const char*, void (CharacterManager::*)()> speeds[] = {
        {"1xButton", &CharacterManager::ClickSpeed1x}, {"2xButton", &CharacterManager::ClickSpeed2x}, {"3xButton", &CharacterManager::ClickSpeed3x}};
    for (int i = 0; i < 3; ++i)
        UiButton(speedPanel.transform(), speeds[i].first, {-90.f + 150.f * i, 0}, "ui_button", Kind::Button, {130, 76},
                 std::string(1, static_cast<char>('1' + i)) + "x", [&hero, click = speeds[i].second] { (hero.*click)(); });

    Button& go = UiButton(m, "GoButton", {0, -400}, "ui_button_go", Kind::GoButton, {360, 120}, "GO", [&g, &hero] {
        hero.OnPressGo();
        g.CloseGoAndShop();
    });
    go.gameObject().AddComponent<RenderGroup>().depth = kControlsDepth + 1;
    go.gameObject().AddComponent<Animation>().AddClip(CloseClip(GameManager::kGoButtonCloseClip));
    g.objGoButton = &go.gameObject();

    // The four buttons of the two layouts: their positions here are layout one's slots.
    const struct {
        const char* name;
        float x;
        Kind kind;
        const char* caption;
    } slots[] = {{"HPPotionButton", -270, Kind::PotionButton, "HP"}, {"ManaPotionButton", -110, Kind::SkillButton, "MP"},
                 {"WSkillButton", 110, Kind::GoButton, "Fire"}, {"SkillButton", 270, Kind::SkillButton, "Bolt"}};
    for (const auto& slot : slots) {
        Button& b = UiButton(m, slot.name, {slot.x, -545}, "ui_button", slot.kind, {140, 140}, slot.caption, {});
        b.gameObject().AddComponent<RenderGroup>().depth = kControlsDepth + 1;
        b.gameObject().AddComponent<Anchor>().side = Anchor::Side::Bottom;
        b.gameObject().GetComponent<Anchor>()->pixelOffset = {slot.x, 95};
        if (std::string_view(slot.name) == "HPPotionButton") hero.hpPotionLabel = &Text(b.transform(), "Count", {45, -45}, "1", 28).gameObject();
        if (std::string_view(slot.name) == "ManaPotionButton") hero.manaPotionLabel = &Text(b.transform(), "Count", {45, -45}, "1", 28).gameObject();
        if (std::string_view(slot.name) == "WSkillButton") g.objFireballButton = &b.gameObject();
        if (std::string_view(slot.name) == "SkillButton") hero.objCoolTime = &b.gameObject();
    }

    GameObject& gameover = PanelShell(m, "GameOver", kPanelDepth, {560, 520}, "Game Over");
    UiButton(gameover.transform(), "RetryButton", {0, 40}, "ui_button", Kind::Button, {360, 100}, "Retry", {});
    UiButton(gameover.transform(), "ShopButton", {0, -80}, "ui_button", Kind::Button, {360, 100}, "Shop", [&g] { g.OpenShop(); });
    UiButton(gameover.transform(), "MainMenuButton", {0, -200}, "ui_button", Kind::Button, {360, 100}, "Main Menu",
             [&g] { if (g.objGotoMenu) g.objGotoMenu->SetActive(true); });
    g.objGameover = &gameover;

    GameObject& breaktime = PanelShell(m, "BreakTime", kPanelDepth, {560, 520}, "Break Time");
    UiButton(breaktime.transform(), "KeeponButton", {0, 40}, "ui_button_go", Kind::GoButton, {360, 100}, "Keep on", {});
    UiButton(breaktime.transform(), "ShopButton", {0, -80}, "ui_button", Kind::Button, {360, 100}, "Shop", [&g] { g.OpenShop(); });
    UiButton(breaktime.transform(), "MainMenuButton", {0, -200}, "ui_button", Kind::Button, {360, 100}, "Main Menu",
             [&g] { if (g.objGotoMenu) g.objGotoMenu->SetActive(true); });
    g.objBreaktime = &breaktime;

    GameObject& pause = PanelShell(ui, "Pause", kPanelDepth + 10, {520, 540}, "Pause");
    UiButton(pause.transform(), "ResumeButton", {0, 20}, "ui_button_go", Kind::GoButton, {360, 100}, "Resume", [&g] { g.DisablePause(); });
    UiButton(pause.transform(), "OptionButton", {0, -95}, "ui_button", Kind::Button, {360, 90}, "Options", [&g] {
        g.DisablePause();
        g.OpenOption();
    });
    UiButton(pause.transform(), "QuitButton", {0, -200}, "ui_button", Kind::Button, {360, 90}, "Main Menu",
             [&g] { if (g.objGotoMenu) g.objGotoMenu->SetActive(true); });
    g.objPause = &pause;

    GameObject& options = PanelShell(ui, "OptionWindow", kPanelDepth + 20, {600, 760}, "Options");
    UiButton(options.transform(), "CloseButton", {0, -300}, "ui_button", Kind::Button, {300, 90}, "Close", [&g] { g.CloseOption(); });
    g.objOptionWindow = &options;

    GameObject& shop = PanelShell(ui, "Shop", kPanelDepth + 5, {700, 1100}, "Shop");
    UiButton(shop.transform(), "CloseButton", {0, -470}, "ui_button", Kind::Button, {300, 90}, "Close", [&g] { g.CloseShop(); });
    g.objShop = &shop;
    g.objMonsterTab = &Ui::CreateObject(shop.transform(), "MonsterTab", {0, 420});

    GameObject& gotoMenu = PanelShell(ui, "GotoMenu", kDialogDepth, {560, 360}, "Main Menu?");
    UiButton(gotoMenu.transform(), "Accept", {-130, -80}, "ui_button_go", Kind::GoButton, {220, 90}, "Yes", {});
    UiButton(gotoMenu.transform(), "Cancel", {130, -80}, "ui_button", Kind::Button, {220, 90}, "No", [&g] { g.CancelMainMenu(); });
    g.objGotoMenu = &gotoMenu;

    GameObject& tip = PanelShell(ui, "TipTooltip", kDialogDepth + 5, {560, 200}, "");
    g.objTipTooltip = &tip;
}

std::string TableText(std::string_view path) {
    auto text = Resources::LoadText(path);
    return text ? *text : std::string();
}

}  // namespace

void BuildMainScene(Scene& s) {
    GameObject& controller = s.CreateObject("GameManager");
    auto& g = controller.AddComponent<GameManager>();
    g.monDB = TableText("data/monster");
    g.itemDB = TableText("data/item");
    g.characterDB = TableText("data/character");
    BuildTemplates(s, g);
    CharacterManager* hero = nullptr;
    BuildPlayArea(s, g, hero);
    BuildInterface(s, g, *hero);
    BuildCombatParts(s, g, *hero);
}

void RegisterMainScene() { Scene::Register(std::string(kMainSceneName), BuildMainScene); }

}  // namespace wk
