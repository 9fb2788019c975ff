#include "play/combat_scene.h"

#include "play/caption_lanes.h"

#include "combat/character_manager.h"
#include "combat/fireball_manager.h"
#include "combat/monster_manager.h"
#include "combat/press_relay.h"
#include "combat/skill_manager.h"
#include "combat/touch_listener.h"
#include "field/bonfire_manager.h"
#include "field/deco_manager.h"
#include "field/treasure_manager.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localize.h"
#include "platform/ui/ui_builder.h"
#include "play/caption_lanes.h"
#include "play/game_manager.h"

namespace wk {

namespace {
// A monster is about 70 canvas pixels across; taps on a flying one land within this share of its size around it.
constexpr float kTouchAreaScale = 1.7f;
// The bar over a monster: above it on screen, which is below it in its own half-turned frame.
constexpr float kMonsterBarHeight = -0.62f;

// Half a turn about the view axis: the road's objects walk along their own right axis towards the hero.
constexpr Vector3 kTowardsHero{0, 0, 180};
// The combo labels and the boss warning sit under the HUD, each in its caption lane (the panel's origin is the
// canvas row kComboPanelRow, UI y growing upwards), above the arcs of the knocked monsters.
constexpr float kComboPanelRow = 245;
constexpr Vector2 kComboPanelAt{0, Camera::kCanvasHeight / 2 - kComboPanelRow};
constexpr int kHitFontSize = 64, kKillFontSize = 58, kWarningFontSize = 72;
constexpr float kCaptionWidth = 440;
constexpr Color kHitColour{1.f, 0.93f, 0.35f, 1.f};
constexpr Color kKillColour{1.f, 0.45f, 0.25f, 1.f};
constexpr int kComboDepth = 30;

// A road object walks towards the hero: turned half a circle, its picture flipped back.
void TurnTowardsHero(GameObject& o) {
    o.transform().SetLocalEulerAngles(kTowardsHero);
    if (auto* picture = o.GetComponent<SpriteRenderer>()) picture->flipX = picture->flipY = true;
}

// A static trigger over the picture, for presses, the touch listener and the hero's contact.
void AddTrigger(GameObject& o) {
    if (o.GetComponent<BoxCollider>()) return;
    o.AddComponent<BoxCollider>().isTrigger = true;
}

void FloatAway(GameObject& o) {
    if (o.GetComponent<Rigidbody>()) return;
    auto& body = o.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.drag = kCaptionDrag;
}

// A caption centred in its lane, shrunk to the lane's height when a language's text runs taller.
Label& ComboLabel(Transform& parent, const char* name, Caption caption, int size, Color colour) {
    const CaptionLane& lane = LaneOf(caption);
    Label& label = Ui::MakeLabel(parent, name, {0, kComboPanelRow - lane.centre()}, "", size, colour);
    label.effect = Label::Effect::Outline;
    label.effectDistance = 3.f;
    label.overflow = Label::Overflow::ShrinkContent;
    label.multiLine = false;
    label.width = kCaptionWidth;
    label.height = lane.height();
    label.gameObject().SetActive(false);
    return label;
}

void OnClick(GameObject* mainUI, std::string_view button, std::function<void()> click) {
    Transform* t = mainUI ? mainUI->transform().Find(button) : nullptr;
    if (auto* b = t ? t->gameObject().GetComponent<Button>() : nullptr) b->onClick = std::move(click);
}
}  // namespace

void EquipMonster(GameObject& monster) {
    if (!monster.GetComponent<MonsterManager>()) monster.AddComponent<MonsterManager>();
    if (monster.transform().Find("TouchArea")) return;
    GameObject& area = monster.scene().CreateObject("TouchArea", &monster.transform());
    area.layer = monster.layer;
    auto& box = area.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {kTouchAreaScale, kTouchAreaScale};
    area.AddComponent<PressRelay>();
}

void BuildCombatParts(Scene& scene, GameManager& game, CharacterManager& hero) {
    // --- The road's templates ---
    if (GameObject* monster = game.objMonster) {
        EquipMonster(*monster);
        monster->GetComponent<MonsterManager>()->SetHost(game);
        if (auto* picture = monster->GetComponent<SpriteRenderer>()) picture->flipX = picture->flipY = true;
        if (Transform* bar = monster->transform().Find("miniHpUI")) {
            Vector3 p = bar->localPosition();
            p.y = kMonsterBarHeight;
            bar->SetLocalPosition(p);
        }
    }
    if (GameObject* deco = game.objDeco) {
        deco->AddComponent<DecoManager>().road = &game;
        TurnTowardsHero(*deco);
        AddTrigger(*deco);
        // A body that game code moves, so the hero (a plain collider) walking into it is a contact.
        if (!deco->GetComponent<Rigidbody>()) deco->AddComponent<Rigidbody>().isKinematic = true;
    }
    if (GameObject* chest = game.objTreasure) {
        chest->AddComponent<TreasureManager>().road = &game;
        TurnTowardsHero(*chest);
        AddTrigger(*chest);
    }
    if (GameObject* bonfire = game.objBonfire) {
        bonfire->AddComponent<BonfireManager>().road = &game;
        TurnTowardsHero(*bonfire);
    }
    if (GameObject* fireball = game.objFireball) {
        fireball->AddComponent<FireballManager>().road = &game;
        TurnTowardsHero(*fireball);  // its own left axis now points up the road
        AddTrigger(*fireball);
    }
    for (GameObject* floating : {game.objDamage, game.objMessage})
        if (floating) FloatAway(*floating);

    // --- Taps and swipes on the road ---
    if (GameObject* camera = scene.Find("Main Camera"))
        camera->AddComponent<TouchListener>().colliderMode = TouchListener::ColliderMode::Collider2D;

    // --- The buttons of the controls ---
    OnClick(game.objMainUI, "HPPotionButton", [&hero] { hero.ClickHPPotion(); });
    OnClick(game.objMainUI, "ManaPotionButton", [&hero] { hero.ClickManaPotion(); });
    for (const char* name : {"SkillButton", "WSkillButton"})
        if (Transform* t = game.objMainUI ? game.objMainUI->transform().Find(name) : nullptr)
            t->gameObject().AddComponent<SkillManager>();
    OnClick(game.objMainUI, "SkillButton", [] { SkillManager::ClickSkill(); });
    OnClick(game.objMainUI, "WSkillButton", [] { SkillManager::ClickWSkill(); });

    // --- Combo labels and the boss warning ---
    if (game.objMainUI) {
        GameObject& panel = Ui::CreateObject(game.objMainUI->transform(), "ComboPanel", kComboPanelAt);
        panel.AddComponent<RenderGroup>().depth = kComboDepth;
        game.hitLabel = &ComboLabel(panel.transform(), "HitLabel", Caption::Hit, kHitFontSize, kHitColour).gameObject();
        game.killLabel =
            &ComboLabel(panel.transform(), "KillLabel", Caption::Kill, kKillFontSize, kKillColour).gameObject();
        game.objWarning =
            &ComboLabel(panel.transform(), "Warning", Caption::Warning, kWarningFontSize, {1, 0.2f, 0.2f, 1})
                 .gameObject();
        game.objWarning->AddComponent<Localize>("Warning");
    }
}

}  // namespace wk
