#include "combat/monster_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "combat/character_manager.h"
#include "combat/combat_host.h"
#include "field/achievement_seam.h"
#include "field/chance.h"
#include "field/comfort.h"
#include "field/hit_flash.h"
#include "field/sound_seam.h"
#include "field/stride_bob.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace wk {

namespace {
constexpr float kHpBarSeconds = 3.f;
constexpr size_t kKindTextRoom = 64;
constexpr float kWalkPauseAfterHit = 0.4f;
constexpr float kPastHeroX = -130.f;
// Depth on the road, and in flight (nearer the camera).
constexpr float kGroundZ = -2.f, kAirZ = -2.5f;
// Where a boss that left the road comes back.
constexpr float kBossReturnX = 800.f;
// Random pushes in world units of force: a contact that does not knock, a fireball, the hero's wall.
constexpr int kPushLow = 20, kPushHigh = 99;
constexpr int kFireballPushLow = 10, kFireballPushHigh = 29;
constexpr int kFireballPauseChance = 20;
// The air knock: drag while flying, and the force of each kind of blow.
constexpr float kAirDrag = 3.f, kLightDrag = 1.f, kGroundDrag = 0.5f;
constexpr Vector3 kContactKnock{30, 250, 0}, kSkillKnock{10, 250, 0}, kTapKnock{5, 50, 0};
constexpr float kTappedMass = 2.f, kGroundMass = 1.f;
constexpr int kKnockbackBase = 10;
constexpr float kSkillAirMultiplier = 1.5f;
constexpr int kFreeSkillAirMultiplier = 2;
constexpr float kCriticalMultiplier = 1.5f;
constexpr int kExplosionShare = 3;
constexpr int kTapShare = 3;
constexpr int kFireballShare = 4;
constexpr int kBonusLow = 1, kBonusHigh = 5;
// Elites: three times the HP and twice the gold.
constexpr int kEliteHp = 3, kEliteGold = 2;
// The boss grows with every kingdom saved: +10 % each, at most double.
constexpr int kBossGrowthCap = 10;
constexpr double kBossGrowthStep = 0.1;
constexpr double kBossGrowthMax = 2.0;
// The bar over a monster grows with its level: a share of its width per step of D levels.
constexpr float kHpBarWidthShare = -0.3f;
constexpr float kStoryLevelStep = 5.f, kEndlessLevelStep = 10.f;
// Drops: the gem chance by mode, one key or potion in twenty, one Endless artifact in two hundred.
constexpr int kEndlessGemChance = 10, kStoryGemChance = 3, kEndlessGemLevels = 15;
constexpr int kLootRollTop = 100, kLootRollWins = 96;
constexpr int kArtifactRollTop = 200;
// Kill combo score per count by the final attack type, and the elite and boss multipliers.
constexpr int64_t kKillScore = 500, kAirKillScore = 2500, kFreeSkillKillScore = 5000;
constexpr int64_t kEliteKillFactor = 10, kBossKillFactor = 20;
constexpr int kKillLabelFrom = 2;
constexpr int kDeathArtifactKills = 10;
constexpr float kDeathEffectSeconds = 1.1f, kHitEffectSeconds = 0.6f;
constexpr int kHitPauseFrames = 3;
// The tilt of a monster in flight: degrees per world unit a second of climb or fall, and at most.
constexpr float kAirLeanPerSpeed = 6.f, kAirLeanMax = 24.f;
// The pop of a tapped monster's picture: a share of its height, settled in this many seconds.
constexpr float kTapKickLift = 0.22f, kTapKickSeconds = 0.25f;
constexpr float kBossEndingDelay = 2.f;
constexpr float kExplosionShakeIntensity = 0.2f, kExplosionShakeDecay = 0.02f;
constexpr float kDestroyerFirstDelay = 0.1f;
// Artifact numbers lit when their bonus fires.
constexpr int kNecklaceMana = 11, kJewelProtect = 13, kSpellBookRecluse = 14, kSpellBookDestroyer = 15,
              kRingHealth = 16, kFeatherGriffon = 18, kLampMagic = 20;

bool HeroDead() { return Hero() && Hero()->charState == CharState::DEAD; }

// The artifact roll: on success the artifact's HUD slot flashes and the caller acts.
bool ArtifactFires(CombatHost& host, int32_t chance, int number) {
    if (!IsChance(chance)) return false;
    host.PlayEffectUseArtifact(number);
    return true;
}

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// --- Lifetime and engine events ---

void MonsterManager::Awake() {
    HpBarObject();
    // A pooled monster takes on many kinds: its name and pictures keep room for any of them.
    mon_name.reserve(kKindTextRoom);
    for (std::string& path : aniTexture) path.reserve(kKindTextRoom);
}

void MonsterManager::OnDisable() {
    // Back in the pool: ready for its next spawn.
    monState = MonState::READY;
}

void MonsterManager::Update() {
    if (GameObject* bar = HpBarObject(); bar && bar->activeSelf() && Time::time() - displayTime > kHpBarSeconds)
        bar->SetActive(false);
    Animate();
    Walk();
    if (transform().localPosition().x < kPastHeroX) PushAway(kPushLow, kPushHigh);
    Land();
}

void MonsterManager::Animate() {
    // In flight the body tips back as it rises and forward as it falls, so the arc reads.
    if (monState == MonState::AIR)
        if (const Rigidbody* body = Body())
            StrideBob::Hold(gameObject(),
                            std::clamp(-body->velocity().y * kAirLeanPerSpeed, -kAirLeanMax, kAirLeanMax));
    if (delayTime > 0) {
        delayTime -= Time::deltaTime();
        return;
    }
    View::SetMainTexture(&gameObject(), aniTexture[static_cast<size_t>(aniKey)]);
    aniKey = (aniKey + 1) % 2;
    delayTime = aniSpeed;
    // Each frame is a step while it walks.
    if (Walking())
        StrideBob::Step(gameObject(), aniSpeed);
    else if (monState != MonState::AIR)
        StrideBob::Hold(gameObject());
}

bool MonsterManager::Walking() const {
    return monState != MonState::AIR && monState != MonState::DEAD && road->Scrolls() &&
           Time::time() - delayMove > kWalkPauseAfterHit;
}

void MonsterManager::Walk() {
    if (monState != MonState::AIR && Time::time() - delayMove > kWalkPauseAfterHit) Scroll();
    if (!HasLeft()) return;
    // The Story boss ends the run, so it is never lost: it comes back where monsters enter, standing.
    if (mon_name == kBossName && !host->IsEndless() && monState != MonState::DEAD) {
        transform().SetLocalPosition({kBossReturnX, kDragonGroundY, transform().localPosition().z});
        if (Rigidbody* body = Body()) body->SetVelocity({});
        return;
    }
    DeactiveMonster();
}

void MonsterManager::Land() {
    Rigidbody* body = Body();
    if (!body || !body->useGravity) return;
    const float y = transform().localPosition().y;
    const float size = Size();
    const bool landed =
        (isElite && y <= kEliteGroundY) || (!isElite && y <= kGroundY) || (size == kDragonScale && y <= kDragonGroundY);
    if (!landed) return;
    body->useGravity = false;
    body->SetVelocity({});
    Vector3 p = transform().localPosition();
    p.y = size == kDragonScale ? kDragonGroundY : size == kEliteScale ? kEliteGroundY : kGroundY;
    p.z = kGroundZ;
    transform().SetLocalPosition(p);
    body->mass = kGroundMass;
    StrideBob::Hold(gameObject());
    // A monster that died in the air stays dead until its pool takes it back.
    if (monState != MonState::DEAD) monState = MonState::READY;
}

void MonsterManager::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != CharacterManager::kTag) return;
    if (CharacterManager* hero = Hero()) {
        const auto low = static_cast<int32_t>(atk * 0.9), high = static_cast<int32_t>(atk * 1.1);
        hero->Hitted(Random::Range(low, high));
    }
    Hitted(kAttackContact);
}

void MonsterManager::OnPress(bool isDown) {
    if (!isDown || Time::timeScale() == 0) return;
    if (monState == MonState::AIR) {
        Hitted(kAttackAir);
        if (Hero()) Hero()->bPacifist = false;
        return;
    }
    ShowHpBar();
}

// --- Data ---

void MonsterManager::SetData(const MonsterProperty& data, int type) {
    lv = data.level;
    mon_name = data.name;
    if (type == kElite || type == kNormal) {
        isElite = type == kElite;
        atk = data.atk;
        p_def = data.p_def;
        m_def = data.m_def;
        hp = hpMax = Saturate(int64_t{data.hp} * (isElite ? kEliteHp : 1));
        drop_money = Saturate(int64_t{data.drop_money} * (isElite ? kEliteGold : 1));
        if (!isElite && mon_name == kBossName) {
            const int32_t saved = host->SavedKingdoms();
            const double f = saved <= kBossGrowthCap ? saved * kBossGrowthStep + 1 : kBossGrowthMax;
            hp = Saturate(static_cast<int64_t>(f * data.hp));
        }
    }
    aniTexture[0] = data.texture1Path;
    aniTexture[1] = data.texture2Path;
    View::SetMainTexture(&gameObject(), aniTexture[0]);
    if (!touchSize) touchSize = ReadTouchSize(gameObject());
    ApplyMonsterDrawScale(gameObject(), *touchSize, MonsterDrawScale(mon_name));
    if (GameObject* bar = HpBarObject()) {
        const float step = host->IsEndless() ? kEndlessLevelStep : kStoryLevelStep;
        Vector3 scale = bar->transform().localScale();
        scale.x = (static_cast<float>(lv) / step + 1.f) * kHpBarWidthShare;
        bar->transform().SetLocalScale(scale);
    }
}

// --- Combat ---

void MonsterManager::Hitted(int type) {
    if (monState == MonState::DEAD || HeroDead()) return;
    const CharacterManager* hero = Hero();
    const int32_t a = hero ? Random::Range(hero->GetMinNoramlAtk(), hero->GetMaxNormalAtk() + 1) : 0;
    const int32_t s = hero ? hero->skillAtk : 0;
    const bool inAir = monState == MonState::AIR;
    switch (type) {
        case kAttackContact:
            delayMove = Time::time();
            if (IsChance(GetKnockbackChance()))
                Knockback(kAttackContact);
            else
                PushAway(kPushLow, kPushHigh);
            hitDamage = a - p_def;
            ApplyNecklaceMana();
            CommonTail(kAttackContact);
            return;
        case kAttackSkill:
            if (inAir) {
                hitDamage = std::max(s - m_def, 0);
                if (Size() < kEliteScale) Knockback(kAttackSkill);
                hitDamage = static_cast<int32_t>(hitDamage * kSkillAirMultiplier);
                ApplySpellBookDestroyer();
                Finish(kAttackFreeSkill, false);
            } else {
                hitDamage = s - m_def;
                KnockCheck();
                ApplySpellBookDestroyer();
                CommonTail(kAttackSkill);
            }
            return;
        case kAttackAir:
            hitDamage = (a - p_def) / kTapShare;
            PlayEffectAirAttack();
            // The tap barely lifts the body; its picture pops so each strike reads as a blow.
            StrideBob::Kick(gameObject(), kTapKickLift, kTapKickSeconds);
            Knockback(kAttackAir);
            if (Rigidbody* body = Body()) body->mass = kTappedMass;
            host->DisplayHitCombo();
            ApplySpellBookRecluse();
            // The recluse strike may have killed this very monster: its death has been dealt with.
            if (monState == MonState::DEAD) return;
            CommonTail(kAttackAir);
            return;
        case kAttackExplosion:
            hitDamage = hpMax / kExplosionShare;
            Finish(kAttackExplosion, false);
            return;
        case kAttackFreeSkill:
            if (inAir) {
                hitDamage = kFreeSkillAirMultiplier * std::max(s - m_def, 0);
                Knockback(kAttackSkill);
                Finish(kAttackFreeSkill, false);
            } else {
                hitDamage = s - m_def;
                KnockCheck();
                CommonTail(kAttackSkill);
            }
            return;
        case kAttackFireball:
            hitDamage = s / kFireballShare - m_def;
            if (IsChance(kFireballPauseChance)) {
                delayMove = Time::time();
                PushAway(kFireballPushLow, kFireballPushHigh);
            }
            CommonTail(kAttackFireball);
            return;
        default:
            return;
    }
}

void MonsterManager::KnockCheck() {
    if (IsChance(GetKnockbackChance())) Knockback(kAttackContact);
}

void MonsterManager::CommonTail(int finalType) {
    hitDamage = Saturate(int64_t{std::max(hitDamage, 0)} + Random::Range(kBonusLow, kBonusHigh + 1));
    bool critical = false;
    if (IsCritical()) {
        hitDamage = Saturate(static_cast<int64_t>(hitDamage * static_cast<double>(kCriticalMultiplier)));
        ApplyFeatherGriffon();
        critical = true;
    }
    Finish(finalType, critical);
}

void MonsterManager::Finish(int finalType, bool critical) {
    host->PickupDamage(hitDamage, &gameObject(), critical);
    FeelHit(finalType == kAttackAir || critical);
    hp = Saturate(std::max<int64_t>(int64_t{hp} - hitDamage, 0));
    ShowHpBar();
    UpdateHpBar();
    if (hp <= 0 && !HeroDead()) DeathProcess(0, finalType);
}

int32_t MonsterManager::GetKnockbackChance() const {
    const CharacterManager* hero = Hero();
    if (!hero) return kKnockbackBase;
    const int32_t k = host->IsEndless() ? hero->glovesOption1 : hero->pantsOption1;
    const int32_t bonus = host->GetArtifactAbility().kockbackRate;
    return Saturate(int64_t{hero->weaponOption1} + bonus + k + kKnockbackBase);
}

bool MonsterManager::IsCritical() const {
    const int32_t rate = Hero() ? Hero()->rateCritical : 0;
    return Random::Range(1, 101) > 100 - rate;
}

void MonsterManager::Knockback(int type) {
    // A dead monster waits for its pool where it died.
    if (monState == MonState::DEAD) return;
    if (host->TutorialTipAir() == 0 && host->GetMonsterLevel() >= 2) host->ActiveTutorialTipAir(gameObject());
    const float floor = FloorHeight();
    Vector3 p = transform().localPosition();
    if (p.y <= floor) p.y = floor + 1;
    // In flight it is in front of the monsters on the ground, so a tap reaches it first.
    p.z = kAirZ;
    transform().SetLocalPosition(p);
    if (Rigidbody* body = Body()) {
        body->SetVelocity({});
        body->useGravity = true;
        body->drag = kAirDrag;
        switch (type) {
            case kAttackContact:
                body->AddForce(kContactKnock);
                break;
            case kAttackSkill:
                body->AddForce(kSkillKnock);
                break;
            default:
                body->AddForce(kTapKnock);
                body->drag = kLightDrag;
                break;
        }
    }
    monState = MonState::AIR;
    Sound::PlayEffectAt("sfx_se_midair_effect_01", transform().position());
}

void MonsterManager::DeathProcess(int /*foodType*/, int attackType) {
    if (monState == MonState::DEAD) return;
    monState = MonState::DEAD;
    PlayEffectDeath();
    if (attackType == kAttackContact) ApplyLampMagic();
    host->DropCoin(drop_money, transform().localPosition());
    DropGem();
    DropKey();
    DropPotion();
    DropManaPotion();
    DropArtifact();
    DisplayKillCombo(attackType);
    host->AddKillMonster();
    if (mon_name == kPharaohName && attackType == kAttackAir && !host->HasTechnicArtifact()) host->SetTechicArtifact();
    // The boss and its ending belong to Story; in Endless it is only a dragon.
    if (mon_name == kBossName && !host->IsEndless()) {
        host->Vibrate();
        if (Hero()) Hero()->Stop();
        host->EndGame(kBossEndingDelay);
    }
    ApplyJewelProtectection();
    ApplyRingHealth();
    if (Size() == kDragonScale) Achievement::DragonKilled();
    if (attackType == kAttackSkill || attackType == kAttackFreeSkill) Achievement::KilledBySkill();
    DeactiveMonster();
}

void MonsterManager::SkillAttack() {
    if (CharacterManager* hero = Hero()) hero->SkillAttack(CharacterManager::kFreeSkill);
}

void MonsterManager::Explosion() {
    if (CharacterManager* hero = Hero()) hero->ExplosionAttack(&gameObject());
    PlayEffectExplosion();
}

// --- Bar, effects and drops ---

GameObject* MonsterManager::HpBarObject() {
    if (!objMiniHpBar)
        if (Transform* ui = transform().Find("miniHpUI")) objMiniHpBar = &ui->gameObject();
    if (!miniHpBar && objMiniHpBar)
        if (Transform* fill = objMiniHpBar->transform().Find("miniHpBar")) miniHpBar = &fill->gameObject();
    return objMiniHpBar;
}

void MonsterManager::UpdateHpBar() {
    HpBarObject();
    // The boss may start above full; a bar without a maximum shows empty.
    View::SetFill(miniHpBar, hpMax <= 0 ? 0.f : static_cast<float>(hp) / static_cast<float>(hpMax));
}

void MonsterManager::ShowHpBar() {
    if (GameObject* bar = HpBarObject()) bar->SetActive(true);
    displayTime = Time::time();
}

void MonsterManager::DisableHpBar() {
    if (GameObject* bar = HpBarObject()) bar->SetActive(false);
}

void MonsterManager::DeactiveMonster() { ReturnToPool(0); }

void MonsterManager::FeelHit(bool heavy) {
    HitFlash::Strike(gameObject());
    // Frames, not seconds: the same run holds the same frames, so a replayed run stays the same.
    if (heavy && !Comfort::Calm()) Time::HoldFrames(kHitPauseFrames);
}

void MonsterManager::PlayEffectExplosion() {
    host->Shake(kExplosionShakeIntensity, kExplosionShakeDecay);
    Sound::PlayEffectAt("sfx_se_explosion_01", transform().position());
    host->PlayEffect("FX_Explosion", gameObject(), kHitEffectSeconds);
}

void MonsterManager::PlayEffectDeath() {
    const bool boss = mon_name == kBossName;
    Sound::PlayEffectAt(boss ? "sfx_se_boss_dead_effect_01" : "sfx_se_monster_dead_effect_01", transform().position());
    host->PlayEffect(boss ? "FX_BossDeath" : "FX_Ghost", gameObject(), kDeathEffectSeconds);
}

void MonsterManager::PlayEffectAirAttack() {
    Sound::PlayEffectTakeAt("sfx_se_midair_hit_effect_0", Random::Range(1, 3), transform().position());
    host->PlayEffect("FX_Attack_Way", gameObject(), kHitEffectSeconds, Random::Range(0.f, 360.f));
}

void MonsterManager::DropGem() {
    const int32_t bonus = host->GetArtifactAbility().chanceDropGem;
    const int32_t chance = bonus + (host->IsEndless() ? kEndlessGemChance : kStoryGemChance);
    const int32_t amount = host->IsEndless() ? lv / kEndlessGemLevels : 1;
    if (IsChance(chance)) host->DropGem(amount, transform().localPosition());
}

void MonsterManager::DropKey() {
    if (Random::Range(1, kLootRollTop + 1) >= kLootRollWins) host->PickupKey(transform().localPosition());
}

void MonsterManager::DropPotion() {
    if (Random::Range(1, kLootRollTop + 1) >= kLootRollWins) host->PickupPotion(transform().localPosition());
}

void MonsterManager::DropManaPotion() {
    if (Random::Range(1, kLootRollTop + 1) >= kLootRollWins) host->PickupManaPotion(transform().localPosition());
}

void MonsterManager::DropArtifact() {
    if (!host->IsEndless()) return;
    if (Random::Range(1, kArtifactRollTop + 1) == 1 && !host->IsAllArifactMaxLevel()) host->GetArtifactForEndless();
}

void MonsterManager::DisplayKillCombo(int type) {
    const int32_t count = host->GetMonsterKillCount();
    if (count >= kKillLabelFrom) {
        host->ShowKillCombo(count);
        if (count >= kDeathArtifactKills && !host->HasDeathArtifact()) host->SetDeathArtifact();
    }
    const int64_t perCount = type == kAttackAir         ? kAirKillScore
                             : type == kAttackFreeSkill ? kFreeSkillKillScore
                                                        : kKillScore;
    const int64_t factor = isElite ? kEliteKillFactor : mon_name == kBossName ? kBossKillFactor : 1;
    host->AddScore(Saturate(count * perCount * factor), transform().localPosition());
    if (count > host->GetMaxKill()) host->SetMaxKill(count);
    Achievement::KillCombo(count);
}

void MonsterManager::DisappearKillCount() { host->DisappearKillCount(); }

// --- Artifact effects ---

void MonsterManager::ApplyNecklaceMana() {
    if (ArtifactFires(*host, host->GetArtifactAbility().chanceManaRecover, kNecklaceMana) && Hero())
        Hero()->HealMana(host->GetArtifactAbility().rateManaRecover);
}

void MonsterManager::ApplySpellBookDestroyer() {
    if (!ArtifactFires(*host, host->GetArtifactAbility().chanceAddSkill, kSpellBookDestroyer)) return;
    // Scheduled on the controller: the strikes are the hero's and outlive this monster's return to its pool.
    for (int i = 0; i < host->GetArtifactAbility().numAddSkill; ++i)
        host->Later("SkillAttack", static_cast<float>(i) + kDestroyerFirstDelay, [] { SkillAttack(); });
}

void MonsterManager::ApplySpellBookRecluse() {
    if (ArtifactFires(*host, host->GetArtifactAbility().chanceAirSkill, kSpellBookRecluse) && Hero())
        Hero()->SkillAttack(CharacterManager::kFreeSkill);
}

void MonsterManager::ApplyFeatherGriffon() {
    if (ArtifactFires(*host, host->GetArtifactAbility().chanceCriticalKnockback, kFeatherGriffon) &&
        monState != MonState::AIR)
        Knockback(kAttackContact);
}

bool MonsterManager::ApplyLampMagic() {
    if (!ArtifactFires(*host, host->GetArtifactAbility().chanceExplosion, kLampMagic)) return false;
    Explosion();
    return true;
}

void MonsterManager::ApplyJewelProtectection() {
    if (ArtifactFires(*host, host->GetArtifactAbility().chanceProtect, kJewelProtect) && Hero())
        Hero()->ActiveProtect();
}

void MonsterManager::ApplyRingHealth() {
    if (ArtifactFires(*host, host->GetArtifactAbility().chanceHPRecover, kRingHealth) && Hero())
        Hero()->HealHP(host->GetArtifactAbility().rateHPRecover);
}

// --- Helpers ---

Rigidbody* MonsterManager::Body() const { return gameObject().GetComponent<Rigidbody>(); }

float MonsterManager::Size() const { return transform().localScale().x; }

float MonsterManager::FloorHeight() const {
    if (isElite) return kEliteGroundY;
    return Size() == kDragonScale ? kDragonGroundY : kGroundY;
}

void MonsterManager::PushAway(int lowForce, int highForce) {
    Rigidbody* body = Body();
    if (!body) return;
    // On the ground a push dies out, gently enough to part the monster from the hero, and it walks back.
    if (!body->useGravity) body->drag = kGroundDrag;
    body->AddForce({static_cast<float>(Random::Range(lowForce, highForce + 1)), 0, 0});
}

}  // namespace wk
