#include "play/main_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "combat/character_manager.h"
#include "field/coin_manager.h"
#include "field/fx_manager.h"
#include "field/gem_manager.h"
#include "field/hit_flash.h"
#include "field/key_manager.h"
#include "field/land_manager.h"
#include "field/mana_potion_manager.h"
#include "field/map_manager.h"
#include "field/potion_manager.h"
#include "field/road_object.h"
#include "field/stride_bob.h"
#include "field/view_seam.h"
#include "platform/core/fatal_error.h"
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
#include "platform/ui/localize.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "play/angel_manager.h"
#include "play/caption_lanes.h"
#include "play/combat_scene.h"
#include "play/game_manager.h"
#include "play/heart_manager.h"
#include "play/princess_manager.h"
#include "play/scene_art.h"
#include "play/tutorial_panels.h"
#include "play/waterfall.h"

namespace wk {
namespace {

using Kind = SceneArt::Kind;

// --- The play area: local units as the game's numbers use them, framed for a phone held upright ---
constexpr float kWorldPerUnit = 1.f / kPlayAreaUnitsPerWorldUnit;
// 0.75 units a canvas pixel draw a 128-unit hero or monster 171 canvas px tall (the Knight's figure 156). The
// view runs from x -205 to 335: the hero stands near the left edge, and a monster spawned at x 800 shows about
// two seconds before it meets the hero at 1x.
constexpr float kUnitsPerCanvasPixel = 0.75f;
constexpr float kViewWidth = kUnitsPerCanvasPixel * Camera::kCanvasWidth;
// The road's own right edge: the tips and the skill strike reach what is seen up to there.
constexpr float kViewLeft = RoadObject::kViewRightX - kViewWidth;
constexpr float kViewCentreX = kViewLeft + kViewWidth / 2;
// The hero and the monsters stand by their centre on this line; their feet (row 246 of the 256-pixel body)
// are 58 units lower, on the middle of the road, at this canvas row: the bodies and the arcs of the knocked
// monsters fill the middle of the screen between the HUD and the control plate.
constexpr float kGroundY = -155.f;
constexpr float kFeetY = kGroundY - 58.f;
constexpr float kFeetCanvasRow = 790.f;
constexpr float kCameraCentreY = kFeetY + (kFeetCanvasRow - Camera::kCanvasHeight / 2) * kUnitsPerCanvasPixel;
constexpr Vector3 kHeroPosition{-130.f, kGroundY, -2.f};
constexpr Vector3 kHeroSize{128.f, 128.f, 1.f};
// Ground tiles keep their picture's proportions (1440 x 360); the feet stand on its row 190, mid-road.
constexpr float kGroundHeight = LandManager::kTileWidth * 360.f / 1440.f;
constexpr float kGroundTop = kFeetY + kGroundHeight * 190.f / 360.f;
// The map keeps its proportions (2880 x 800) and reaches from behind the HUD down to this row, its lower
// fifth behind the ground's verge: its sky, far hills and near fields all show above the road. Each of the
// two panels shows one half of it (they alternate as they leapfrog, so the halves always join).
constexpr float kMapTopRow = 80.f;
constexpr float kMapBottomRow = 747.f;
constexpr float kMapHeight = (kMapBottomRow - kMapTopRow) * kUnitsPerCanvasPixel;
constexpr float kMapWidth = kMapHeight * 2880.f / 800.f / 2;
constexpr float kMapCentreY =
    kCameraCentreY - (kMapBottomRow - Camera::kCanvasHeight / 2) * kUnitsPerCanvasPixel + kMapHeight / 2;
// The cave on the secret map (62 % across, 50 % down, 230 x 160 of 2880 x 800), in the units of the panel
// that shows the picture's second half.
constexpr Vector3 kSecretSpotAt{-0.26f, 0.f, -0.1f};
constexpr Vector3 kSecretSpotSize{0.16f, 0.2f, 1.f};
// Shows only round the rounded corners of the control plate, under the ground.
constexpr Color kBackdropColour{0.13f, 0.09f, 0.15f, 1.f};
// The weapon's centre puts its grip on the front hand, the shield sits on the back hand, in body sizes.
constexpr Vector3 kWeaponAt{40.f / 128.f, 2.f / 128.f, -0.2f};
constexpr float kWeaponSize = 96.f / 128.f;
constexpr Vector3 kShieldAt{-19.f / 128.f, -20.f / 128.f, -0.1f};
constexpr float kShieldSize = 64.f / 128.f;
// The hero's walk clip lifts it; its stride adds the footfall's squash and the rock from side to side.
constexpr float kHeroStepLift = 0.f;

// Draw order inside the world camera.
constexpr int kMapDepth = 0, kGroundDepth = 1, kStageDepth = 5, kHeroDepth = 6, kHeroGearDepth = 7, kOverHeadDepth = 9;
// Draw order of the UI panels.
constexpr int kHudDepth = 0, kControlsDepth = 0, kPanelDepth = 50, kDialogDepth = 80;

// --- The UI kit: nine-slice borders of its sprites, in texture pixels ---
struct Slice {
    float left, right, top, bottom;
};
constexpr Slice kPanelSlice{48, 48, 48, 48};
constexpr Slice kLargeButtonSlice{44, 44, 40, 40};
constexpr Slice kMediumButtonSlice{40, 40, 40, 40};
constexpr Slice kSmallButtonSlice{36, 36, 36, 36};
constexpr Slice kBarFrameSlice{28, 28, 0, 0};
constexpr Slice kBarFillSlice{20, 20, 0, 0};
// Bars are drawn at their pictures' own heights (56 and 40 pixels); the fill sits 8 pixels inside the frame.
constexpr float kBarHeight = 28.f, kBarFillHeight = 20.f, kBarFillInset = 4.f;
// Share of a round button an icon covers.
constexpr float kIconShare = 0.62f;
constexpr Color kInk{0.165f, 0.106f, 0.176f, 1.f};
constexpr Color kGoldText{1.f, 0.85f, 0.45f, 1.f};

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

void SetSlice(UiSprite& sprite, Slice slice) {
    sprite.type = UiSprite::Type::Sliced;
    sprite.border = {slice.left, slice.bottom, slice.right, slice.top};
}

UiSprite& Sprite(Transform& parent, std::string name, Vector2 position, std::string_view spriteName, Vector2 size,
                 int depth) {
    UiSprite& sprite = Ui::MakeSprite(parent, std::move(name), position, spriteName, size);
    sprite.depth = depth;
    return sprite;
}

UiSprite& Sliced(Transform& parent, std::string name, Vector2 position, std::string_view spriteName, Vector2 size,
                 Slice slice, int depth) {
    UiSprite& sprite = Sprite(parent, std::move(name), position, spriteName, size, depth);
    SetSlice(sprite, slice);
    return sprite;
}

Label& Text(Transform& parent, std::string name, Vector2 position, std::string_view text, int size,
            Color colour = Color::white()) {
    Label& label = Ui::MakeLabel(parent, std::move(name), position, text, size, colour);
    label.effect = Label::Effect::Outline;
    label.effectColor = kInk;
    label.depth = 2;
    return label;
}

// A pill button of the kit ("button_<colour>_<size>") showing a text.
Button& TextButton(Transform& parent, std::string name, Vector2 position, std::string_view spriteName, Slice slice,
                   Vector2 size, std::string_view text, std::function<void()> onClick) {
    Button& button = Ui::MakeButton(parent, std::move(name), position, spriteName, size, text, std::move(onClick));
    SetSlice(*button.gameObject().GetComponent<UiSprite>(), slice);
    if (Transform* label = button.transform().Find("Label")) {
        auto& caption = *label->gameObject().GetComponent<Label>();
        caption.effect = Label::Effect::Outline;
        caption.effectColor = kInk;
    }
    return button;
}

Button& LargeButton(Transform& parent, std::string name, float y, std::string_view colour, std::string_view text,
                    std::function<void()> onClick) {
    return TextButton(parent, std::move(name), {0, y}, fmt::format("button_{}_large", colour), kLargeButtonSlice,
                      {380, 104}, text, std::move(onClick));
}

Button& MediumButton(Transform& parent, std::string name, Vector2 position, std::string_view colour,
                     std::string_view text, std::function<void()> onClick) {
    return TextButton(parent, std::move(name), position, fmt::format("button_{}_medium", colour), kMediumButtonSlice,
                      {220, 92}, text, std::move(onClick));
}

// A round button of the kit ("button_<colour>_round") with an icon ("icon_<name>") on top.
Button& IconButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, float diameter,
                   std::string_view icon, std::function<void()> onClick) {
    Button& button = Ui::MakeButton(parent, std::move(name), position, fmt::format("button_{}_round", colour),
                                    {diameter, diameter}, "", std::move(onClick));
    Sprite(button.transform(), "Icon", {0, diameter * 0.03f}, fmt::format("icon_{}", icon),
           {diameter * kIconShare, diameter * kIconShare}, 1);
    return button;
}

// A hidden full-screen panel: a dimmed backdrop, a parchment frame and a title "Label" on a dark plate, showing
// the text of the key `title`.
GameObject& PanelShell(Transform& parent, std::string name, int depth, Vector2 frameSize, std::string_view title) {
    GameObject& panel = Ui::CreateObject(parent, std::move(name));
    panel.AddComponent<RenderGroup>().depth = depth;
    auto& dim = Ui::CreateObject(panel.transform(), "Backdrop").AddComponent<UiSprite>();
    dim.texture = SceneArt::StandIn(Kind::White);
    dim.width = Camera::kCanvasWidth;
    dim.height = Camera::kCanvasHeight;
    dim.color = {0.08f, 0.05f, 0.10f, 0.62f};
    dim.blocksPresses = true;
    dim.depth = -2;
    Sliced(panel.transform(), "Frame", {}, "panel", frameSize, kPanelSlice, -1);
    const float titleY = frameSize.y / 2 - 4;
    if (!title.empty())
        Sliced(panel.transform(), "TitlePlate", {0, titleY}, "panel_dark", {std::min(frameSize.x - 90, 400.f), 92},
               kPanelSlice, 0);
    Label& heading = Text(panel.transform(), "Label", {0, titleY}, "", 46, kGoldText);
    if (!title.empty()) {
        heading.gameObject().AddComponent<Localize>(std::string(title));
        heading.overflow = Label::Overflow::ShrinkContent;
        heading.multiLine = false;
        heading.width = std::min(frameSize.x - 90, 400.f) - 48;
        heading.height = 80;
    }
    panel.SetActive(false);
    return panel;
}

// A counter on the HUD: an icon with a label to its right; the label is the returned object.
GameObject& Counter(Transform& parent, std::string name, Vector2 position, std::string_view icon,
                    std::string_view text) {
    GameObject& root = Ui::CreateObject(parent, std::move(name), position);
    Sprite(root.transform(), "Icon", {0, 0}, icon, {44, 44}, 2);
    Label& label = Text(root.transform(), "Label", {30, 0}, text, 32);
    label.pivot = {0, 0.5f};
    return label.gameObject();
}

// A bar: the kit's trough and a fill that shows the share; returns the fill.
GameObject& Bar(Transform& parent, std::string name, Vector2 position, std::string_view fill, float width) {
    GameObject& root = Ui::CreateObject(parent, std::move(name), position);
    Sliced(root.transform(), "Back", {}, "bar_frame", {width, kBarHeight}, kBarFrameSlice, 1);
    return Sliced(root.transform(), "Fill", {}, fill, {width - 2 * kBarFillInset, kBarFillHeight}, kBarFillSlice, 2)
        .gameObject();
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
    g.objMonster->AddComponent<HitFlash>();
    g.objMonster->AddComponent<StrideBob>();
    GameObject& hpUi = s.CreateObject("miniHpUI", &g.objMonster->transform());
    hpUi.transform().SetLocalPosition({0, 0.6f, -0.1f});
    // The kit's small bar, as over the hero: a trough and the fill that drains.
    Picture(s.CreateObject("Back", &hpUi.transform()), SceneArt::SpriteOr("minibar_frame", Kind::HpFill),
            {0.86f, 0.13f}, kOverHeadDepth);
    Picture(s.CreateObject("miniHpBar", &hpUi.transform()), SceneArt::SpriteOr("minibar_fill", Kind::HpFill),
            {0.78f, 0.075f}, kOverHeadDepth + 1);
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
        // Messages start at the notices' size; score pop-ups grow with their value. The road's centre sits left
        // of the screen's, so long notices wrap to stay on it.
        label.fontSize = 30;
        label.overflow = Label::Overflow::ResizeHeight;
        label.width = 480;
        label.effect = Label::Effect::Outline;
        label.depth = kOverHeadDepth;
    }
}

// --- The road, the background and the hero ---
void BuildPlayArea(Scene& s, GameManager& g, CharacterManager*& heroOut) {
    GameObject& cameraObject = s.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetLocalPosition({kViewCentreX * kWorldPerUnit, kCameraCentreY * kWorldPerUnit, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = kViewWidth * Camera::kCanvasHeight / Camera::kCanvasWidth / 2 * kWorldPerUnit;
    camera.cullingMask = 1u;
    camera.clearBackground = true;
    camera.backgroundColor = kBackdropColour;

    GameObject& area = WorldObject(s, "PlayArea", nullptr, {}, {kWorldPerUnit, kWorldPerUnit, 1});
    Transform* root = &area.transform();

    // The scenery managers stand under the view's centre, so the two tiles and the two panels they
    // leapfrog always cover the view.
    GameObject& map = WorldObject(s, "MapManager", root, {kViewCentreX, 0, 0});
    auto& mapManager = map.AddComponent<MapManager>();
    mapManager.road = &g;
    for (int i = 0; i < 2; ++i) {
        GameObject& panel = WorldObject(s, i == 0 ? "Map1" : "Map2", &map.transform(), {i * kMapWidth, kMapCentreY, 5},
                                        {kMapWidth, kMapHeight, 1});
        SpriteRenderer& picture = Picture(panel, Resources::LoadTexture("texture/map/map_01"), {1, 1}, kMapDepth);
        picture.uvRect = {0.5f * i, 0, 0.5f * (i + 1), 1};
        // The cave lies in the second half of the picture, so only the second panel has the spot.
        if (i == 1) WorldObject(s, "SecretSpot", &panel.transform(), kSecretSpotAt, kSecretSpotSize).SetActive(false);
        if (i == 0) BuildWaterfall(panel.transform(), kMapWidth, kMapHeight);
        (i == 0 ? mapManager.Map1 : mapManager.Map2) = &panel;
    }

    GameObject& land = WorldObject(s, "LandManager", root, {kViewCentreX, 0, 0});
    auto& landManager = land.AddComponent<LandManager>();
    landManager.road = &g;
    for (int i = 0; i < 2; ++i) {
        GameObject& tile =
            WorldObject(s, i == 0 ? "Land1" : "Land2", &land.transform(), {i * LandManager::kTileWidth, kGroundTop, 4});
        SpriteRenderer& picture =
            Picture(tile, Resources::LoadSprite("tile1"), {LandManager::kTileWidth, kGroundHeight}, kGroundDepth);
        picture.pivot = {0.5f, 1.f};
        (i == 0 ? landManager.Land1 : landManager.Land2) = &tile;
    }

    GameObject& weather = WorldObject(s, "WeatherPanel", root, {kViewCentreX, 200, -8});
    WorldObject(s, "Rainfall", &weather.transform(), {}).SetActive(false);
    WorldObject(s, "Snowfall", &weather.transform(), {}).SetActive(false);

    g.stagePool = &WorldObject(s, "StagePool", root, {}).transform();
    g.objectPool = &WorldObject(s, "ObjectPool", root, {}).transform();
    auto& fx = s.CreateObject("FxManager", root).AddComponent<FxManager>();
    fx.holder = g.objectPool;
    fx.LoadFx();

    GameObject& heroObject = WorldObject(s, std::string(CharacterManager::kObjectName), root, kHeroPosition, kHeroSize);
    heroObject.tag = std::string(CharacterManager::kTag);
    SpriteRenderer& body =
        Picture(heroObject, Resources::LoadTexture("texture/character/Knight M_1"), {1, 1}, kHeroDepth);
    heroObject.AddComponent<StrideBob>().lift = kHeroStepLift;
    heroObject.AddComponent<BoxCollider>().size = {1.f, 0.9f};
    auto& moves = heroObject.AddComponent<Animation>();
    moves.AddClip(std::move(AnimationClip("hero_move", WrapMode::Loop)
                                .Position(0, kHeroPosition)
                                .Position(0.15f, kHeroPosition + Vector3{0, 6, 0}, Ease::Out)
                                .Position(0.3f, kHeroPosition, Ease::In)));
    moves.AddClip(std::move(AnimationClip("hero_die")
                                .Rotation(0, 0)
                                .Rotation(0.4f, 90, Ease::Out)
                                .Position(0, kHeroPosition)
                                .Position(0.4f, kHeroPosition + Vector3{0, -30, 0})));
    // The hero is wired after the controller exists, so its component starts after the controller's.
    // The equipped items replace these pictures; the shield is drawn over the body and under the weapon.
    GameObject& weapon = WorldObject(s, "Weapon", &heroObject.transform(), kWeaponAt, {kWeaponSize, kWeaponSize, 1});
    Picture(weapon, Resources::LoadTexture("texture/item/Wooden Sword"), {1, 1}, kHeroGearDepth + 1).poseFrom = &body;
    GameObject& shield = WorldObject(s, "Shield", &heroObject.transform(), kShieldAt, {kShieldSize, kShieldSize, 1});
    Picture(shield, Resources::LoadTexture("texture/item/Wooden Shield"), {1, 1}, kHeroGearDepth).poseFrom = &body;

    GameObject& miniBar = WorldObject(s, "MiniHpBar", &heroObject.transform(), {0, 0.62f, -0.3f});
    Picture(WorldObject(s, "Back", &miniBar.transform(), {}), Resources::LoadSprite("minibar_frame"), {0.8f, 0.15f},
            kOverHeadDepth);
    GameObject& miniFill = WorldObject(s, "Fill", &miniBar.transform(), {0, 0, -0.1f});
    Picture(miniFill, Resources::LoadSprite("minibar_fill"), {0.725f, 0.0875f}, kOverHeadDepth + 1);
    miniBar.SetActive(false);
    GameObject& bubble = WorldObject(s, "ShieldEffect", &heroObject.transform(), {0, 0, -0.4f}, {1.3f, 1.3f, 1});
    Picture(bubble, Resources::LoadSprite("protect_bubble"), {1, 1}, kOverHeadDepth).color = {1, 1, 1, 0.85f};
    bubble.SetActive(false);
    GameObject& dialogue = WorldObject(s, "Dialogue", &heroObject.transform(), {0.6f, 0.9f, -0.5f});
    // The bubble hangs off the hero, whose scale is its size: the text keeps play-area units, starts at the
    // bubble and wraps before it reaches the right edge.
    GameObject& saidObject = s.CreateObject("text", &dialogue.transform());
    saidObject.transform().SetLocalScale({1 / kHeroSize.x, 1 / kHeroSize.y, 1});
    Label& said = saidObject.AddComponent<Label>();
    said.fontSize = 32;
    said.pivot = {0, 0.5f};
    said.overflow = Label::Overflow::ResizeHeight;
    said.width = 360;
    said.effect = Label::Effect::Outline;
    said.depth = kOverHeadDepth;
    dialogue.SetActive(false);

    auto& hero = heroObject.AddComponent<CharacterManager>();
    hero.host = &g;
    hero.charState = CharState::READY;
    hero.objWeapon = &weapon;
    hero.objShield = &shield;
    hero.objMiniHpBar = &miniBar;
    hero.miniHpBar = &miniFill;
    hero.objShieldEffect = &bubble;
    hero.objCharacterDialogue = &dialogue;
    heroOut = &hero;
}

// Keeps an object at an edge of the screen, `offset` canvas px from the edge's middle point.
void Anchored(GameObject& o, Anchor::Side side, Vector2 offset) {
    auto& anchor = o.AddComponent<Anchor>();
    anchor.side = side;
    anchor.pixelOffset = offset;
}

// --- HUD on top, controls in the lower third, panels over everything ---

// The top plate: HP and MP bars on the left, the purse on the right, score and distance under them.
void BuildHud(Transform& m, GameManager& g, CharacterManager& hero) {
    GameObject& hud = Ui::CreateObject(m, "HUD", {0, 566});
    hud.AddComponent<RenderGroup>().depth = kHudDepth;
    Anchored(hud, Anchor::Side::Top, {0, -74});
    Transform& h = hud.transform();
    Sliced(h, "Frame", {}, "panel_dark", {Camera::kCanvasWidth, 152}, kPanelSlice, 0);
    constexpr float kBarX = -140, kBarWidth = 320, kTopRow = 36, kMiddleRow = -6, kBottomRow = -48, kPurseX = 96;
    Sprite(h, "HPIcon", {-318, kTopRow}, "icon_heart", {46, 46}, 2);
    hero.hpBar = &Bar(h, "HP", {kBarX, kTopRow}, "bar_fill_hp", kBarWidth);
    // The values read against their bars through a wide ink outline.
    Label& valueHP = Text(h, "ValueHP", {kBarX, kTopRow}, "100/100", 24);
    valueHP.effectDistance = 3;
    hero.valueHP = &valueHP.gameObject();
    Sprite(h, "MPIcon", {-318, kMiddleRow}, "icon_potion_mp", {44, 44}, 2);
    hero.mpBar = &Bar(h, "MP", {kBarX, kMiddleRow}, "bar_fill_mp", kBarWidth);
    Label& valueMP = Text(h, "ValueMP", {kBarX, kMiddleRow}, "100/100", 24);
    valueMP.effectDistance = 3;
    hero.valueMP = &valueMP.gameObject();
    g.coinLabel = &Counter(h, "GoldLabel", {kPurseX, kTopRow}, "icon_gold", "0 G");
    hero.gemLabel = &Counter(h, "Gem", {kPurseX, kMiddleRow}, "icon_gem", "0");
    hero.keyLabel = &Counter(h, "Key", {kPurseX + 140, kMiddleRow}, "icon_key", "0");
    Sprite(h, "ScoreIcon", {-318, kBottomRow}, "icon_trophy", {40, 40}, 2);
    Label& score = Text(h, "Score", {-290, kBottomRow}, "0", 32, kGoldText);
    score.pivot = {0, 0.5f};
    g.labelScore = &score.gameObject();
    Label& distance = Text(h, "Distance", {kPurseX + 30, kBottomRow}, "0m", 30);
    distance.pivot = {0, 0.5f};
    Sprite(distance.transform(), "Icon", {-30, 0}, "icon_boot", {40, 40}, 2);
    g.objDistance = &distance.gameObject();
    g.objDistance->SetActive(false);

    IconButton(m, "PauseButton", {-300, 404}, "blue", 92, "pause", [&g] { g.ActivePause(); });
    Button& shopButton = IconButton(m, "ShopButton", {300, 404}, "gold", 92, "shop", [&g] { g.OpenShop(); });
    shopButton.gameObject().AddComponent<Animation>().AddClip(CloseClip(GameManager::kShopButtonCloseClip));
    Label& shopCaption = Ui::MakeLocalizedLabel(shopButton.transform(), "Label", {0, -50}, "Shop", 26);
    shopCaption.overflow = Label::Overflow::ShrinkContent;
    shopCaption.multiLine = false;
    shopCaption.width = 110;
    shopCaption.height = 44;
    shopCaption.effect = Label::Effect::Outline;
    shopCaption.effectColor = kInk;
    shopCaption.depth = 2;
    g.labelShop = &shopCaption.gameObject();
}

// The lower third: speed on top; potions, the go button and the skills in the thumb row.
void BuildControls(Transform& m, GameManager& g, CharacterManager& hero) {
    constexpr float kThumbRow = 130, kSpeedRow = 305;  // canvas px above the bottom edge
    GameObject& controls = Ui::CreateObject(m, "Controls", {0, -448});
    controls.AddComponent<RenderGroup>().depth = kControlsDepth;
    Anchored(controls, Anchor::Side::Bottom, {0, 192});
    Sliced(controls.transform(), "Frame", {}, "panel_dark", {Camera::kCanvasWidth, 388}, kPanelSlice, 0);

    GameObject& speedPanel = Ui::CreateObject(m, "SpeedPanel", {0, kSpeedRow - 640});
    speedPanel.AddComponent<RenderGroup>().depth = kControlsDepth + 1;
    Anchored(speedPanel, Anchor::Side::Bottom, {0, kSpeedRow});
    Sprite(speedPanel.transform(), "Icon", {-200, 0}, "icon_speed", {56, 56}, 2);
    const std::pair<const char*, void (CharacterManager::*)()> speeds[] = {
        {"1xButton", &CharacterManager::ClickSpeed1x},
        {"2xButton", &CharacterManager::ClickSpeed2x},
        {"3xButton", &CharacterManager::ClickSpeed3x}};
    for (int i = 0; i < 3; ++i) {
        // White buttons: the hero tints the chosen one.
        Button& b = TextButton(speedPanel.transform(), speeds[i].first, {-86.f + 132.f * i, 0}, "button_white_small",
                               kSmallButtonSlice, {120, 76}, fmt::format("Speed{}x", i + 1),
                               [&hero, click = speeds[i].second] { (hero.*click)(); });
        auto& text = *b.transform().Find("Label")->gameObject().GetComponent<Label>();
        text.color = kInk;
        text.effect = Label::Effect::None;
    }

    // The go button stands a little above the thumb row, between the potions and the skills.
    constexpr float kGoRow = kThumbRow + 20;
    // Go walks and, pressed again, stands: the caption offers what the next press does.
    Button& go = Ui::MakeButton(m, "GoButton", {0, kGoRow - 640}, "button_go", {144, 144}, "Go", [&g, &hero] {
        g.ClickGoStop();
        // The hero springs off: dust at its heels.
        if (g.bScroll) hero.PlayJumpEffect();
    });
    auto& goText = *go.transform().Find("Label")->gameObject().GetComponent<Label>();
    goText.fontSize = 52;
    goText.effect = Label::Effect::Outline;
    goText.effectColor = kInk;
    goText.effectDistance = 3;
    go.gameObject().AddComponent<RenderGroup>().depth = kControlsDepth + 2;
    go.gameObject().AddComponent<Animation>().AddClip(CloseClip(GameManager::kGoButtonCloseClip));
    Anchored(go.gameObject(), Anchor::Side::Bottom, {0, kGoRow});
    g.objGoButton = &go.gameObject();

    // The four buttons of the two layouts: their positions here are layout one's slots, potions left of the go
    // button and skills right of it, 24 px apart.
    const struct {
        const char* name;
        float x;
        const char* colour;
        const char* icon;
    } slots[] = {{"HPPotionButton", -282, "red", "potion_hp"},
                 {"ManaPotionButton", -142, "blue", "potion_mp"},
                 {"WSkillButton", 142, "violet", "fireball"},
                 {"SkillButton", 282, "violet", "skill"}};
    for (const auto& slot : slots) {
        Button& b = IconButton(m, slot.name, {slot.x, kThumbRow - 640}, slot.colour, 116, slot.icon, {});
        b.gameObject().AddComponent<RenderGroup>().depth = kControlsDepth + 1;
        Anchored(b.gameObject(), Anchor::Side::Bottom, {slot.x, kThumbRow});
        const std::string_view name = slot.name;
        if (name == "HPPotionButton" || name == "ManaPotionButton") {
            Label& count = Text(b.transform(), "Count", {40, -38}, "1", 32);
            count.effectDistance = 3;
            (name == "HPPotionButton" ? hero.hpPotionLabel : hero.manaPotionLabel) = &count.gameObject();
        }
        if (name == "WSkillButton") g.objFireballButton = &b.gameObject();
        if (name == "SkillButton") hero.objCoolTime = &b.gameObject();
    }
}

// ==== The endings work: panels that slide in, the boss call, the ending, result and credit screens, the angel ====

// The panel's "open" clip plays each time it is shown: after `wait` seconds folded away it pops open and
// settles, never leaving the screen.
void PopIn(GameObject& panel, float wait = 0.f) {
    auto& animation = panel.AddComponent<Animation>();
    animation.AddClip(std::move(AnimationClip(std::string(GameManager::kPanelOpenClip))
                                    .Scale(0, {0.01f, 0.01f, 1})
                                    .Scale(wait, {0.01f, 0.01f, 1})
                                    .Scale(wait + 0.25f, {1.06f, 1.06f, 1}, Ease::Out)
                                    .Scale(wait + 0.35f, {1, 1, 1}, Ease::In)));
    animation.playAutomatically = true;
}

// A localised line in the kit's outlined style; Ink makes it plain ink for the parchment of a screen.
Label& Line(Transform& parent, std::string name, Vector2 position, std::string_view key, int size,
            Color colour = Color::white()) {
    Label& label = Ui::MakeLocalizedLabel(parent, std::move(name), position, key, size, colour);
    label.effect = Label::Effect::Outline;
    label.effectColor = kInk;
    label.depth = 2;
    return label;
}
Label& Ink(Label& label, Color colour = kInk) {
    label.color = colour;
    label.effect = Label::Effect::None;
    return label;
}
constexpr Color kDeepGold{0.62f, 0.38f, 0.05f, 1.f};
// Soft beside the title, still 4.5:1 or more on the parchment.
constexpr Color kFadedInk{0.30f, 0.25f, 0.32f, 1.f};

// A full-screen screen of the ending: backdrop, frame, a localised title, "tap to continue" at its foot and a
// tap anywhere that moves to the next screen.
GameObject& TapScreen(Transform& ui, GameManager& g, std::string name, int depth, Vector2 frame,
                      std::string_view titleKey) {
    GameObject& panel = PanelShell(ui, std::move(name), depth, frame, "");
    const float titleY = frame.y / 2 - 4;
    Sliced(panel.transform(), "TitlePlate", {0, titleY}, "panel_dark", {std::min(frame.x - 90, 420.f), 92}, kPanelSlice,
           0);
    Line(panel.transform(), "Title", {0, titleY}, titleKey, 46, kGoldText);
    Label& tapHint = Ink(Line(panel.transform(), "TapHint", {0, -frame.y / 2 + 50}, "TapToContinue", 28), kFadedInk);
    tapHint.width = frame.x - 80;
    tapHint.alignment = Label::Alignment::Center;
    Button& tap = Ui::MakeButton(panel.transform(), "TapArea", {}, "panel",
                                 {Camera::kCanvasWidth, Camera::kCanvasHeight}, "", [&g] { g.OnClick(); });
    tap.gameObject().GetComponent<UiSprite>()->color = {1, 1, 1, 0};
    tap.gameObject().GetComponent<UiSprite>()->depth = 10;
    return panel;
}

// A picture by texture path on the UI.
UiSprite& UiPicture(Transform& parent, std::string name, Vector2 position, std::string_view path, Vector2 size,
                    int depth) {
    auto& sprite = Ui::CreateObject(parent, std::move(name), position).AddComponent<UiSprite>();
    sprite.texture = Resources::LoadTexture(path);
    sprite.width = size.x;
    sprite.height = size.y;
    sprite.depth = depth;
    return sprite;
}

void BuildEndingScreens(Transform& ui, GameManager& g) {
    constexpr int kEndingDepth = kDialogDepth + 10;

    // The good ending: the princess and her champion in the sunshine of the kingdom, with rays behind them.
    GameObject& real = Ui::CreateObject(ui, "RealEnding");
    real.AddComponent<RenderGroup>().depth = kEndingDepth - 2;
    UiSprite& sky = UiPicture(real.transform(), "Sky", {}, "texture/map_nocolor/menu_background_003",
                              {Camera::kCanvasWidth, Camera::kCanvasHeight}, -3);
    sky.blocksPresses = true;
    UiSprite& rays = UiPicture(real.transform(), "Rays", {0, 60}, "sprite/fx/rays", {760, 760}, -2);
    rays.color = {1, 1, 1, 0.75f};
    auto& turn = rays.gameObject().AddComponent<Animation>();
    turn.AddClip(std::move(AnimationClip("turn", WrapMode::Loop).Rotation(0, 0).Rotation(12.f, 360)));
    turn.playAutomatically = true;
    UiPicture(real.transform(), "Champion", {-170, -10}, "texture/character/Knight M_1", {260, 260}, 0);
    Sliced(real.transform(), "Plate", {0, 420}, "panel_dark", {560, 100}, kPanelSlice, 0);
    // Kept inside its plate at every text size.
    Label& saved = Line(real.transform(), "Saved", {0, 420}, "GoodEnding", 44, kGoldText);
    saved.overflow = Label::Overflow::ShrinkContent;
    saved.multiLine = false;
    saved.width = 520;
    saved.height = 90;
    GameObject& princessObject =
        UiPicture(real.transform(), "Princess", {90, 40}, "texture/character/Princess_1", {320, 320}, 1).gameObject();
    auto& jump = princessObject.AddComponent<Animation>();
    jump.AddClip(std::move(AnimationClip(std::string(PrincessManager::kJumpClip))
                               .Position(0, {90, 40, 0})
                               .Position(0.3f, {90, 130, 0}, Ease::Out)
                               .Position(0.6f, {90, 40, 0}, Ease::In)
                               .Position(0.9f, {90, 100, 0}, Ease::Out)
                               .Position(1.2f, {90, 40, 0}, Ease::In)));
    GameObject& heart = Ui::CreateObject(princessObject.transform(), "Heart", {0, 200});
    UiPicture(heart.transform(), "Picture", {}, "sprite/fx/heart", {120, 120}, 3);
    auto& rise = heart.AddComponent<Animation>();
    rise.AddClip(std::move(AnimationClip(std::string(PrincessManager::kHeartClip))
                               .Position(0, {0, 160, 0})
                               .Position(1.2f, {0, 300, 0}, Ease::Out)
                               .Scale(0, {0.4f, 0.4f, 1})
                               .Scale(0.3f, {1.1f, 1.1f, 1}, Ease::Out)
                               .Alpha(0, 1)
                               .Alpha(0.8f, 1)
                               .Alpha(1.2f, 0, Ease::In)));
    heart.AddComponent<HeartManager>();
    heart.SetActive(false);
    auto& princess = princessObject.AddComponent<PrincessManager>();
    princess.game = &g;
    princess.objHeart1 = &heart;
    real.SetActive(false);
    g.objRealEnding = &real;
    g.objPrincess = &princessObject;

    // The ending screen; its bad-ending part shows the lone hero and a hint at what was missing.
    GameObject& ending = TapScreen(ui, g, "Ending", kEndingDepth, {620, 820}, "TheEnd");
    PopIn(ending);
    GameObject& bad = Ui::CreateObject(ending.transform(), "BadEnding");
    UiPicture(bad.transform(), "Hero", {0, 120}, "texture/character/Knight M_1", {300, 300}, 1);
    Label& hint = Ink(Line(bad.transform(), "Label", {0, -150}, "BadEnding", 32));
    hint.width = 500;
    hint.height = 160;
    hint.overflow = Label::Overflow::ShrinkContent;
    hint.alignment = Label::Alignment::Center;
    // Its good-ending part: the two of them, home.
    GameObject& good = Ui::CreateObject(ending.transform(), "GoodEnding");
    UiPicture(good.transform(), "Champion", {-95, 120}, "texture/character/Knight M_1", {240, 240}, 1);
    UiPicture(good.transform(), "Princess", {95, 120}, "texture/character/Princess_1", {240, 240}, 1);
    UiPicture(good.transform(), "Heart", {0, 250}, "sprite/fx/heart", {80, 80}, 2);
    Label& peace = Ink(Line(good.transform(), "Label", {0, -150}, "GoodEndingText", 32));
    peace.width = 500;
    peace.height = 160;
    peace.overflow = Label::Overflow::ShrinkContent;
    peace.alignment = Label::Alignment::Center;
    good.SetActive(false);
    g.objEnding = &ending;
    g.objBadEnding = &bad;

    // The run's statistics, one line each.
    GameObject& result = TapScreen(ui, g, "Result", kEndingDepth + 1, {620, 760}, "Result");
    PopIn(result);
    const char* lines[] = {"Acquired Gold", "Clear Time", "Save Kingdom", "Death", "Kill Monster", "Max Kill"};
    for (int i = 0; i < 6; ++i) {
        const float y = 200.f - 76.f * static_cast<float>(i);
        Ink(Text(result.transform(), lines[i], {0, y}, "", 36), i == 0 ? kDeepGold : kInk);
        Sliced(result.transform(), std::string(lines[i]) + " Rule", {0, y - 38}, "bar_frame", {440, 6}, kBarFrameSlice,
               1)
            .color = {1, 1, 1, 0.35f};
    }
    g.objResult = &result;

    // What the game is made with.
    GameObject& credits = TapScreen(ui, g, "Credit", kEndingDepth + 2, {620, 900}, "Credits");
    PopIn(credits);
    Ink(Line(credits.transform(), "MadeWith", {0, 270}, "CreditsMadeWith", 34), kDeepGold);
    // The program's own parts, by their names.
    const char* parts[] = {"C++20",          "SDL2",      "SDL_image · SDL_ttf · SDL_mixer",
                           "Box2D · SQLite", "OpenSSL",   "{fmt} · spdlog",
                           "nlohmann/json",  "Fontconfig"};
    for (int i = 0; i < 8; ++i)
        Ink(Text(credits.transform(), parts[i], {0, 205.f - 52.f * static_cast<float>(i)}, parts[i], 30));
    Ink(Line(credits.transform(), "Thanks", {0, -250}, "CreditsThanks", 36), kDeepGold);
    g.objCredit = &credits;
}

// The boss-call button under the HUD, shown once the boss may be called.
void BuildBossCall(Transform& m, GameManager& g) {
    Button& call = LargeButton(m, "BossButton", 260, "red", "CallBoss", [&g] { g.ClickCallBoss(); });
    call.gameObject().AddComponent<RenderGroup>().depth = kControlsDepth + 3;
    call.gameObject().SetActive(false);
    g.objBossButton = &call.gameObject();
}

// The angel flies over the road on one of four paths, from the right edge to past the left one.
void BuildAngel(Scene& s, GameManager& g) {
    GameObject* area = s.Find("PlayArea");
    if (!area) return;
    GameObject& angel = WorldObject(s, "Angel", &area->transform(), {AngelManager::kParkX, 150, -4}, {140, 140, 1});
    Picture(angel, Resources::LoadTexture("texture/character/Angel_1"), {1, 1}, kOverHeadDepth);
    angel.AddComponent<BoxCollider>().isTrigger = true;
    auto& flights = angel.AddComponent<Animation>();
    const float heights[4][3] = {{150, 210, 150}, {260, 120, 260}, {60, 200, 320}, {300, 180, 60}};
    for (int i = 0; i < 4; ++i)
        flights.AddClip(std::move(AnimationClip(std::string(AngelManager::kFlights[static_cast<size_t>(i)]))
                                      .Position(0, {AngelManager::kParkX, heights[i][0], -4})
                                      .Position(3.f, {200, heights[i][1], -4})
                                      .Position(6.f, {AngelManager::kGoneX - 50, heights[i][2], -4})));
    angel.AddComponent<AngelManager>().game = &g;
    angel.SetActive(false);
    g.objAngel = &angel;
}
// ==== end of the endings work ====

// Game over, break time, pause, options, shop and go-to-menu: hidden panels over the play.
void BuildPanels(Transform& ui, Transform& m, GameManager& g) {
    auto toMenu = [&g] { g.OpenMainMenuDialog(); };
    constexpr Vector2 kResultFrame{580, 520};
    constexpr float kFirst = 95, kSecond = -25, kThird = -145;

    GameObject& gameover = PanelShell(m, "GameOver", kPanelDepth, kResultFrame, "GameOver");
    LargeButton(gameover.transform(), "RetryButton", kFirst, "green", "Retry", [&g] { g.Retry(); });
    LargeButton(gameover.transform(), "ShopButton", kSecond, "gold", "Shop", [&g] { g.OpenShop(); });
    LargeButton(gameover.transform(), "MainMenuButton", kThird, "blue", "MainMenu", toMenu);
    g.objGameover = &gameover;
    // The hero falls first; then the panel comes with the run's distance, kills and gold.
    PopIn(gameover, 0.9f);
    GameObject& stats = Ui::CreateObject(gameover.transform(), "Stats", {0, 178});
    const std::pair<const char*, const char*> statIcons[] = {
        {"Distance", "icon_boot"}, {"Kills", "icon_monster"}, {"Gold", "icon_gold"}};
    for (int i = 0; i < 3; ++i) {
        GameObject& stat = Counter(stats.transform(), statIcons[i].first, {-230.f + 165.f * static_cast<float>(i), 0},
                                   statIcons[i].second, "0");
        Ink(*stat.GetComponent<Label>());
    }

    GameObject& breaktime = PanelShell(m, "BreakTime", kPanelDepth, kResultFrame, "BreakTime");
    LargeButton(breaktime.transform(), "KeeponButton", kFirst, "green", "KeepOn", [&g] { g.Keepon(); });
    LargeButton(breaktime.transform(), "ShopButton", kSecond, "gold", "Shop", [&g] { g.OpenShop(); });
    LargeButton(breaktime.transform(), "MainMenuButton", kThird, "blue", "MainMenu", toMenu);
    g.objBreaktime = &breaktime;
    PopIn(breaktime);
    Label& rested = Ink(Line(breaktime.transform(), "Rested", {30, 178}, "BreakTimeRested", 28));
    rested.width = 440;
    rested.overflow = Label::Overflow::ShrinkContent;
    rested.multiLine = false;
    UiPicture(breaktime.transform(), "Fire", {-235, 180}, "texture/bonfire/bonfire_1", {64, 64}, 1);

    GameObject& pause = PanelShell(ui, "Pause", kPanelDepth + 10, {520, 520}, "Pause");
    LargeButton(pause.transform(), "ResumeButton", kFirst, "green", "Resume", [&g] { g.DisablePause(); });
    LargeButton(pause.transform(), "OptionButton", kSecond, "blue", "Options", [&g] {
        g.DisablePause();
        g.OpenOption();
    });
    LargeButton(pause.transform(), "QuitButton", kThird, "red", "MainMenu", toMenu);
    g.objPause = &pause;

    GameObject& options = PanelShell(ui, "OptionWindow", kPanelDepth + 20, {600, 1000}, "Options");
    MediumButton(options.transform(), "CloseButton", {0, -420}, "red", "Close", [&g] { g.CloseOption(); });
    g.objOptionWindow = &options;

    GameObject& shop = PanelShell(ui, "Shop", kPanelDepth + 5, {700, 1100}, "Shop");
    MediumButton(shop.transform(), "CloseButton", {0, -470}, "red", "Close", [&g] { g.CloseShop(); });
    g.objShop = &shop;

    GameObject& gotoMenu = PanelShell(ui, "GotoMenu", kDialogDepth, {560, 300}, "GotoMenuAsk");
    MediumButton(gotoMenu.transform(), "Accept", {-125, -40}, "green", "Yes", [&g] { g.GotoMainMenu(); });
    MediumButton(gotoMenu.transform(), "Cancel", {125, -40}, "red", "No", [&g] { g.CancelMainMenu(); });
    g.objGotoMenu = &gotoMenu;
}

void BuildInterface(Scene& s, GameManager& g, CharacterManager& hero) {
    Transform& ui = Ui::CreateRoot(s);
    GameObject& mainUI = Ui::CreateObject(ui, "MainUI");
    g.objMainUI = &mainUI;
    BuildHud(mainUI.transform(), g, hero);
    BuildControls(mainUI.transform(), g, hero);
    BuildPanels(ui, mainUI.transform(), g);
    BuildBossCall(mainUI.transform(), g);
    BuildEndingScreens(ui, g);
    BuildTutorialPanels(ui, *g.objectPool, g);
}
// A shipped table's text. One that cannot be read stops the game here, with the reader's reason as its one
// message: the table's own check then has nothing more to say.
std::string TableText(std::string_view path) {
    Resources::TextRead read = Resources::ReadText(path);
    if (!read.text) FatalError::Raise(std::move(read.problem));
    return read.text ? std::move(*read.text) : std::string();
}

// ==== Loot in flight (the loot work) ====
// Thrown loot is drawn by a camera of its own, framed like the play area's, over the road and under the HUD and
// every panel: a coin never covers the counter it flies to or a panel's prices. It credits the controller when
// it arrives.
constexpr int kLootLayer = 8;
constexpr float kLootCameraDepth = UiRoot::kCameraDepth - 1.f;
constexpr float kCoinSize = 46.f, kUsedKeySize = 44.f;
constexpr float kPulseSeconds = 0.18f;
constexpr Vector3 kPulseScale{1.3f, 1.3f, 1.f};

AnimationClip PulseClip() {
    AnimationClip clip{std::string(GameManager::kCounterPulseClip)};
    clip.Scale(0, {1, 1, 1}).Scale(kPulseSeconds * 0.4f, kPulseScale, Ease::Out).Scale(kPulseSeconds, {1, 1, 1});
    return clip;
}

template <class Pickup>
void MakePickup(GameObject& templ, GameManager& g, float pictureSize = 0.f) {
    templ.layer = kLootLayer;
    templ.AddComponent<Rigidbody>();
    templ.AddComponent<Pickup>().counters = &g;
    if (pictureSize > 0)
        if (auto* picture = templ.GetComponent<SpriteRenderer>()) picture->size = {pictureSize, pictureSize};
}

void BuildLootFlight(Scene& s, GameManager& g, CharacterManager& hero) {
    if (GameObject* mainCamera = s.Find("Main Camera")) {
        GameObject& lootCamera = s.CreateObject("LootCamera", &mainCamera->transform());
        Camera& camera = lootCamera.AddComponent<Camera>();
        camera.orthographicSize = mainCamera->GetComponent<Camera>()->orthographicSize;
        camera.cullingMask = 1u << kLootLayer;
        camera.depth = kLootCameraDepth;
    }
    MakePickup<CoinManager>(*g.objCoin, g, kCoinSize);
    MakePickup<GemManager>(*g.objGem, g);
    MakePickup<KeyManager>(*g.objKey, g);
    MakePickup<PotionManager>(*g.objPotion, g);
    MakePickup<ManaPotionManager>(*g.objManaPotion, g);
    g.objUsedKey->layer = kLootLayer;
    g.objUsedKey->AddComponent<Rigidbody>();
    if (auto* picture = g.objUsedKey->GetComponent<SpriteRenderer>()) picture->size = {kUsedKeySize, kUsedKeySize};
    // Score pop-ups rise on a body of their own; notices sit on a dark plate.
    Rigidbody& messageBody = g.objMessage->AddComponent<Rigidbody>();
    messageBody.useGravity = false;
    messageBody.drag = kCaptionDrag;
    g.objMessage->AddComponent<RenderGroup>();
    GameObject& plate = s.CreateObject("background", &g.objMessage->transform());
    plate.transform().SetLocalPosition({0, 0, 0.1f});
    Picture(plate, SceneArt::StandIn(Kind::White), {560, 64}, kOverHeadDepth - 1).color = {0.08f, 0.05f, 0.10f, 0.7f};
    plate.SetActive(false);
    for (GameObject* counter : {g.coinLabel, hero.gemLabel, hero.keyLabel, hero.hpPotionLabel, hero.manaPotionLabel})
        if (counter) counter->AddComponent<Animation>().AddClip(PulseClip());
}
// ==== end of loot in flight ====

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
    BuildAngel(s, g);
    BuildLootFlight(s, g, *hero);
}

}  // namespace wk
