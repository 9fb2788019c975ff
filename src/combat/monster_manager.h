#pragma once
// A monster on the road: its table row, walking with the road, being knocked into the air and landing, the
// blows it exchanges with the hero, taps while it is airborne, death with its drops and the artifact effects
// that fire on its events.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "combat/combat_host.h"
#include "combat/monster_draw_scale.h"
#include "data/table_records.h"
#include "field/road_object.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;
class Rigidbody;

enum class MonState : int32_t { READY = 0, MOVE = 1, HIT = 2, DEAD = 3, AIR = 4 };

// The integer handed to a monster's hit: where the blow came from.
enum AttackType : int32_t {
    kAttackContact = 0,
    kAttackSkill = 1,
    kAttackAir = 2,
    kAttackExplosion = 3,
    kAttackFreeSkill = 4,
    kAttackFireball = 5,
};

class MonsterManager final : public ComponentT<MonsterManager, RoadObject> {
public:
    // The run the monster fights in, set by the scene's builder on the template.
    CombatHost* host = &CombatHost::Idle();
    // The run is also the road the monster walks.
    void SetHost(CombatHost& run) {
        host = &run;
        road = &run;
    }
    // The object's name in the monster pool, which target queries and the speed refresh look for.
    static constexpr std::string_view kPooledName = "Monster(Clone)";
    static constexpr std::string_view kTag = "Monster";
    static constexpr std::string_view kBossName = "Red Dragon";
    static constexpr std::string_view kPharaohName = "Pharaoh";
    // Kinds handed to SetData.
    static constexpr int kNormal = 0;
    static constexpr int kElite = 1;
    // Ground heights by size: ordinary, elite (192) and dragon (256).
    static constexpr float kGroundY = -155.f;
    static constexpr float kEliteGroundY = -125.f;
    static constexpr float kDragonGroundY = -90.f;
    static constexpr float kEliteScale = 192.f;
    static constexpr float kDragonScale = 256.f;

    MonState monState = MonState::READY;
    std::string mon_name;
    int32_t lv = 0;
    int32_t atk = 0, p_def = 0, m_def = 0;
    int32_t hp = 0, hpMax = 0;
    int32_t drop_money = 0;
    bool isElite = false;
    std::array<std::string, 2> aniTexture;
    float aniSpeed = 0.3f;
    float delayTime = 0.f;
    int32_t aniKey = 0;
    float delayMove = 0.f;
    GameObject* objMiniHpBar = nullptr;
    GameObject* miniHpBar = nullptr;
    // The touch area as built, read once before the first kind widens it.
    std::optional<Vector2> touchSize;
    float displayTime = 0.f;
    int32_t hitDamage = 0;

    // --- Lifetime and engine events ---
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    // A press going down while the clock runs: an airborne monster takes an air strike, any other shows its bar.
    void OnPress(bool isDown) override;
    bool WantsPress() const override { return true; }
    // In the air above everything (the juggle); on the ground below the road's things, where a press only shows
    // its health.
    int PressPriority() const override { return monState == MonState::AIR ? 2 : 0; }

    // --- Data ---
    // Takes the row: an elite (1) has three times the HP and twice the gold; an ordinary monster (0) the row's
    // values; any other kind only the name, level and pictures.
    void SetData(const MonsterProperty& data, int type);

    // --- Combat ---
    // Takes a blow of the attack type; a dead monster, or any blow while the hero is dead, changes nothing.
    void Hitted(int type);
    // Throws the monster into the air (a dead one stays where it is).
    void Knockback(int type);
    int32_t GetKnockbackChance() const;
    bool IsCritical() const;
    // Dies once: effects, drops, combo, kill count and the return to the pool, in that order.
    void DeathProcess(int foodType, int attackType);
    // A free skill strike of the hero (the destroyer artifact's delayed strikes).
    static void SkillAttack();
    // The lamp artifact's blast: hits everything near this monster.
    void Explosion();

    // --- Bar, effects and drops ---
    void UpdateHpBar();
    void DisableHpBar();
    void ShowHpBar();
    // Back to the monster pool on the next frame; a second request changes nothing.
    void DeactiveMonster();
    // A hit's weight: the monster flashes white, and a heavy hit (an air strike or a critical) holds the game
    // a moment.
    void FeelHit(bool heavy);
    void PlayEffectExplosion();
    void PlayEffectDeath();
    void PlayEffectAirAttack();
    void DropGem();
    void DropKey();
    void DropPotion();
    void DropManaPotion();
    void DropArtifact();
    void DisplayKillCombo(int type);
    void DisappearKillCount();

    // --- Artifact effects on this monster's events ---
    void ApplyNecklaceMana();
    void ApplySpellBookDestroyer();
    void ApplySpellBookRecluse();
    void ApplyFeatherGriffon();
    bool ApplyLampMagic();
    void ApplyJewelProtectection();
    void ApplyRingHealth();

private:
    Rigidbody* Body() const;
    GameObject* HpBarObject();
    // Local x scale of the monster: 128, 192 or 256.
    float Size() const;
    float FloorHeight() const;
    void PushAway(int lowForce, int highForce);
    void KnockCheck();
    // The random addition, the critical roll and the damage number, then the HP change and maybe death.
    void CommonTail(int finalType);
    void Finish(int finalType, bool critical);
    void Walk();
    void Land();
    void Animate();
    // On the ground, walking with the road, not held by a blow.
    bool Walking() const;
};

}  // namespace wk
