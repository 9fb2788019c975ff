// What the player does with the hero besides tapping monsters: potions, healing, mana and its recovery, the
// lightning skill strike, the explosion strike and the protection bubble.
#include <fmt/format.h>
#include <algorithm>

#include "combat/character_manager.h"
#include "combat/combat_host.h"
#include "combat/monster_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/achievement_seam.h"
#include "field/chance.h"
#include "field/deco_manager.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"

namespace wk {

namespace {
constexpr int32_t kPotionHeal = 50, kFullHeal = 100;
// A potion drunk at a tenth of the HP or less is a danger heal.
constexpr float kDangerShare = 0.1f;
constexpr int32_t kDangerHealScore = 1000;
// The potion artifact heals fully three times in ten, but only at exactly its full rate.
constexpr int32_t kPotionArtifactRate = 100, kPotionArtifactChance = 30;
// Artifact numbers handed to the host for the effect that shows which artifact worked.
constexpr int kPotionArtifact = 2, kManaPotionArtifact = 17;
constexpr float kNoticeSeconds = 1.f;
constexpr float kHealEffectSeconds = 1.1f;
constexpr float kLightningSeconds = 1.1f;
constexpr float kShakeIntensity = 0.2f, kShakeDecay = 0.02f;
// Both times count from the moment the bubble goes up, so the closing sound starts one second
// before it vanishes.
constexpr float kProtectSoundOff = 4.f, kProtectEnds = 5.f;
// Mana comes back one point per (100 − bonus) thousandths of a second.
constexpr float kManaWaitUnit = 0.1f * 0.01f;

bool InStates(const CombatHost& host, std::initializer_list<GameState> states) {
    return std::find(states.begin(), states.end(), host.State()) != states.end();
}

// Hits every monster of a target list with the blow and breaks every decoration in it; true when a monster
// was among them.
bool Strike(const std::vector<GameObject*>& targets, int monsterBlow) {
    // Targets are told apart by the name of their pool, and an object with another name is passed
    // over. The blow's kind goes on to the monster; decorations take no notice of it and always
    // drop as broken by something other than a tap.
    bool struckMonster = false;
    for (GameObject* o : targets) {
        if (o->name == MonsterManager::kPooledName) {
            if (auto* m = o->GetComponent<MonsterManager>()) m->Hitted(monsterBlow);
            struckMonster = true;
        } else if (o->name == DecoManager::kPooledName) {
            if (auto* d = o->GetComponent<DecoManager>()) d->DropCoin(DecoManager::kByOther);
        }
    }
    return struckMonster;
}
}  // namespace

// Lends a strike its own target list for as long as the object lives. The lists belong to the hero
// and are used as a stack: strikeDepth_ tells how many are taken, so a skill strike holds list 0
// while an explosion it sets off works on list 1. Leaving the scope gives the list back with its
// memory kept for the next strike.
class CharacterManager::StrikeTargets {
public:
    StrikeTargets(CharacterManager& hero, const std::vector<GameObject*>& found) : hero_(hero) {
        // Awake prepares the first few lists; a list is added only when strikes nest deeper than
        // ever before.
        if (hero.strikeDepth_ == hero.strikeLists_.size()) hero.strikeLists_.emplace_back();
        list_ = &hero.strikeLists_[hero.strikeDepth_++];
        list_->assign(found.begin(), found.end());
    }
    ~StrikeTargets() { --hero_.strikeDepth_; }
    // A copy would lower the depth a second time when destroyed, and a list still in use would be
    // handed out again.
    StrikeTargets(const StrikeTargets&) = delete;
    StrikeTargets& operator=(const StrikeTargets&) = delete;
    const std::vector<GameObject*>& list() const { return *list_; }

private:
    CharacterManager& hero_;
    std::vector<GameObject*>* list_;
};

// --- Potions and healing ---

void CharacterManager::ClickHPPotion() {
    if (charState == CharState::DEAD || InStates(*host, {GameState::SHOP, GameState::PAUSE, GameState::BREAKTIME}))
        return;
    const bool full = curHp >= hpMax;
    // Asking for a potion at full HP during rain, without the potion artifact, lets the host check
    // for that artifact. This comes before the full HP notice because that branch returns.
    if (!host->HasPotionArtifact() && full) {
        GameObject* weather = gameObject().scene().Find("WeatherPanel");
        Transform* rain = weather ? weather->transform().Find("Rainfall") : nullptr;
        if (rain && rain->gameObject().activeSelf()) host->CheckPotionArtifact();
    }
    if (full) {
        host->PickupMessage({}, Text::Get("FullHP"), 0, kNoticeSeconds);
        return;
    }
    if (hpPotionCount >= 1) {
        AddHPPotion(-1);
        // Measured before the heal, while curHp is still the low value. With a maximum of 300, a
        // hero at 30 HP earns the score and one at 31 does not.
        if (static_cast<float>(curHp) <= static_cast<float>(hpMax) * kDangerShare) {
            host->AddScore(kDangerHealScore, transform().localPosition());
            Achievement::DangerHeal();
        }
        // The heal is either 50 or 100 percent of the maximum; the artifact's rate only opens the
        // chance of the larger one.
        int32_t percent = kPotionHeal;
        if (host->GetArtifactAbility().hpRecoveRate == kPotionArtifactRate && IsChance(kPotionArtifactChance)) {
            host->PlayEffectUseArtifact(kPotionArtifact);
            percent = kFullHeal;
        }
        HealHP(percent);
    } else {
        host->ActiveBuyPotion();
    }
    // Reached whether a potion was drunk or the purchase was offered; the early returns above
    // leave the flag as it was.
    bPacifist = false;
}

// Follows ClickHPPotion, but an empty stock offers no purchase, and the chance of a full refill
// comes straight from the artifact bonus.
void CharacterManager::ClickManaPotion() {
    if (charState == CharState::DEAD || InStates(*host, {GameState::SHOP, GameState::PAUSE, GameState::BREAKTIME}))
        return;
    if (curMp >= mpMax) {
        host->PickupMessage({}, Text::Get("FullMP"), 0, kNoticeSeconds);
        return;
    }
    if (manaPotionCount >= 1) {
        AddManaPotion(-1);
        int32_t percent = kPotionHeal;
        if (IsChance(host->GetArtifactAbility().chanceManaPotionRecover)) {
            host->PlayEffectUseArtifact(kManaPotionArtifact);
            percent = kFullHeal;
        }
        HealMana(percent);
    }
    bPacifist = false;
}

void CharacterManager::HealHP(int32_t percent) {
    // The share is cut down to a whole number: 50 percent of 355 gives 177. Adding in 64 bits and
    // then capping at hpMax keeps a large heal from overflowing.
    const auto gain = static_cast<int64_t>(percent * static_cast<double>(hpMax) * 0.01);
    curHp = static_cast<int32_t>(std::min<int64_t>(int64_t{curHp} + gain, hpMax));
    UpdateHpBar();
    Saved::Set(Saved::kCurHp, curHp);
    host->PlayEffect("FX_Heal", gameObject(), kHealEffectSeconds);
    Sound::PlayEffect("sfx_se_use_potion_01");
}

void CharacterManager::HealMana(int32_t percent) {
    const auto gain = static_cast<int64_t>(percent * static_cast<double>(mpMax) * 0.01);
    curMp = static_cast<int32_t>(std::min<int64_t>(int64_t{curMp} + gain, mpMax));
    // A refill can lift the mana over the price of a skill, so the button is switched back on
    // here. With 20 of 100 points, half a refill gives 70. Mana is not saved here, unlike HP, as
    // LoadData starts with a full bar.
    if (curMp >= mpCost) SetSkillButton(true);
    UpdateMpBar();
    host->PlayEffect("FX_Heal", gameObject(), kHealEffectSeconds);
    Sound::PlayEffect("sfx_se_use_potion_01");
}

void CharacterManager::BuyHPPotion() {
    // SpendGem decides the purchase: on false no potion is added and nothing is saved.
    if (!host->SpendGem(host->GetRequiredGemHPPotion())) return;
    Sound::PlayEffect("sfx_se_ui_spend_gem_01");
    AddHPPotion(1);
    // AddHPPotion skips saving once the game is over; a potion that was paid for is saved in any
    // state.
    Saved::Set(Saved::kHpPotion, hpPotionCount);
    host->RefreshShop();
}

void CharacterManager::BuyManaPotion() {
    if (!host->SpendGem(host->GetRequiredGemManaPotion())) return;
    Sound::PlayEffect("sfx_se_ui_spend_gem_01");
    AddManaPotion(1);
    Saved::Set(Saved::kManaPotion, manaPotionCount);
    host->RefreshShop();
}

// --- Mana ---

bool CharacterManager::UsedMana() {
    // Checked before anything changes, so a refused skill costs nothing. Spending the last points
    // is allowed: 30 mana pays for a cost of 30, while 29 does not.
    if (curMp - mpCost < 0) return false;
    curMp -= mpCost;
    if (curMp < mpCost) SetSkillButton(false);
    UpdateMpBar();
    // One recovery loop is enough, as it runs on until the bar is full; a second would double the
    // rate.
    if (!isManaCharge) StartCoroutine(ManaCharge());
    return true;
}

Task CharacterManager::ManaCharge() {
    isManaCharge = true;
    const int32_t bonus = host->GetArtifactAbility().manaRecoverRate;
    // Without a bonus a point takes 0.1 s, with a bonus of 50 it takes 0.05 s. The bonus is read
    // once, so a change made during recovery counts from the next time the loop starts.
    const float wait = static_cast<float>(100 - bonus) * kManaWaitUnit;
    while (true) {
        // A wait of nothing still lets a frame pass.
        if (wait > 0)
            co_await WaitForSeconds{wait};
        else
            co_await NextFrame{};
        // The loop ends on the tick after the bar fills, and that tick counts even if the hero
        // stands still.
        if (curMp + 1 > mpMax) {
            curMp = mpMax;
            isManaCharge = false;
            SetSkillButton(true);
            UpdateMpBar();
            co_return;
        }
        // Mana comes back only while the hero walks.
        if (charState == CharState::MOVE) {
            ++curMp;
            if (curMp >= mpCost) SetSkillButton(true);
            UpdateMpBar();
        }
    }
}

void CharacterManager::SetSkillButton(bool enabled) {
    // The flag is kept apart from the button, so SkillButtonEnabled answers correctly in a scene
    // without one.
    skillButtonEnabled_ = enabled;
    if (auto* button = objCoolTime ? objCoolTime->GetComponent<Button>() : nullptr) button->SetInteractable(enabled);
}

bool CharacterManager::SkillButtonEnabled() const { return skillButtonEnabled_; }

// --- Skill and explosion strikes ---

void CharacterManager::SkillAttack(int type) {
    if (charState == CharState::DEAD || InStates(*host, {GameState::SHOP, GameState::PAUSE, GameState::BREAKTIME}))
        return;
    // A copy: a monster dying under the strike may ask for targets of its own.
    const StrikeTargets strike(*this, host->GetSkillTargetMonster());
    const std::vector<GameObject*>& targets = strike.list();
    if (targets.empty()) {
        if (type == kPaidSkill) host->PickupMessage({}, Text::Get("NoEnemy"), 0, kNoticeSeconds);
        return;
    }
    if (type == kPaidSkill && !UsedMana()) return;
    PlayEffectLightning(*targets.front());
    if (Strike(targets, type == kPaidSkill ? kAttackSkill : kAttackFreeSkill) && type == kPaidSkill) bPacifist = false;
    Sound::PlayEffectTake("sfx_se_skill_effect_0", Random::Range(1, 3));
}

void CharacterManager::PlayEffectLightning(const GameObject& at) {
    host->Vibrate();
    host->Shake(kShakeIntensity, kShakeDecay);
    host->PlayEffect("FX_Lightning", at, kLightningSeconds);
}

void CharacterManager::ExplosionAttack(GameObject* exploding) {
    // Unlike the skill, an explosion still strikes during BREAKTIME. It costs no mana, and the
    // result of Strike is dropped, so it does not touch the pacifist flag either.
    if (charState == CharState::DEAD || InStates(*host, {GameState::SHOP, GameState::PAUSE})) return;
    if (!exploding) return;
    const StrikeTargets strike(*this, host->GetExplosionTargetMonster(exploding));
    Strike(strike.list(), kAttackExplosion);
}

// --- Protection ---

void CharacterManager::ActiveProtect() {
    // A bubble already up starts its time again: renewed after 3 seconds it lasts until the 8th.
    // Without the cancelling, the first timers would still end it at the 5th.
    if (objShieldEffect && objShieldEffect->activeSelf()) {
        CancelInvoke("PlaySfxOffProtect");
        CancelInvoke("DisableProtect");
    } else {
        Sound::PlayEffect("sfx_se_protect_01");
    }
    if (objShieldEffect) objShieldEffect->SetActive(true);
    Invoke("PlaySfxOffProtect", kProtectSoundOff, [this] { PlaySfxOffProtect(); });
    Invoke("DisableProtect", kProtectEnds, [this] { DisableProtect(); });
}

void CharacterManager::PlaySfxOffProtect() { Sound::PlayEffect("sfx_se_offprotect_01"); }

void CharacterManager::DisableProtect() {
    if (objShieldEffect) objShieldEffect->SetActive(false);
}

}  // namespace wk
