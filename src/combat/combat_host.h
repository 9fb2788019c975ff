#pragma once
// What the hero and the monsters need from the run around them: its flags and tables, the loot, score, messages
// and effects the fight produces, and the panels a fight opens. The play controller implements it; a fight
// without one (a scene with no play controller) gets the idle host, which keeps nothing and shows nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/artifact_ability.h"
#include "data/table_records.h"
#include "field/road.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;

class CombatHost : public Road {
public:
    // (Gold, score, messages and effects come with the road: decorations and chests pay through them too.)
    // The host of a fight with no play controller.
    static CombatHost& Idle();

    // --- The run's settings and flags ---
    virtual bool IsEndless() const = 0;
    virtual bool IsLevelupMode() const = 0;
    // 1 the Knight, 2 the Sorceress.
    virtual int SelectedChar() const = 0;
    virtual const ArtifactAbility& GetArtifactAbility() const = 0;
    virtual int32_t SavedKingdoms() const = 0;
    virtual int32_t GetMonsterLevel() const = 0;
    virtual bool IsShopShown() const = 0;
    virtual GameObject* MainUI() const = 0;
    virtual bool IsScroll() const = 0;
    virtual void SetScroll(bool scroll) = 0;
    // The tutorial flags: 0 until seen.
    virtual int32_t TutorialStart() const = 0;
    virtual int32_t TutorialTipPotion() const = 0;
    virtual int32_t TutorialTipAir() const = 0;
    // The secret deeds already done.
    virtual bool HasTechnicArtifact() const = 0;
    virtual bool HasDeathArtifact() const = 0;
    virtual bool HasPotionArtifact() const = 0;

    // --- Tables ---
    virtual const ITEM& FindItem(int32_t id) const = 0;
    virtual const std::vector<CharacterProperty>& CharacterRows() const = 0;

    // --- Gems, loot and score ---
    virtual bool SpendGem(int32_t amount) = 0;
    virtual int32_t GetRequiredGemHPPotion() const = 0;
    virtual int32_t GetRequiredGemManaPotion() const = 0;
    virtual void DropGem(int32_t count, Vector3 position) = 0;
    virtual void PickupKey(Vector3 position) = 0;
    virtual void PickupPotion(Vector3 position) = 0;
    virtual void PickupManaPotion(Vector3 position) = 0;
    virtual void AddKillMonster() = 0;
    virtual void AddDeath() = 0;
    virtual void AddGradeCount() = 0;
    virtual int32_t GetMaxKill() const = 0;
    virtual void SetMaxKill(int32_t count) = 0;
    virtual int32_t GetMonsterKillCount() = 0;

    // --- What the fight shows ---
    virtual void PickupDamage(int32_t damage, GameObject* target, bool critical) = 0;
    virtual void DisplayError(std::string_view text, float seconds) = 0;
    virtual std::string PickupDialogue() = 0;
    virtual void DisplayHitCombo() = 0;
    virtual void ShowKillCombo(int32_t count) = 0;
    virtual void DisappearKillCount() = 0;
    virtual void PlayEffectUseArtifact(int32_t number) = 0;
    virtual void Shake(float intensity, float decay) = 0;
    virtual void Vibrate() = 0;

    // --- Targets and launches ---
    virtual std::vector<GameObject*>& GetSkillTargetMonster() = 0;
    virtual std::vector<GameObject*>& GetExplosionTargetMonster(GameObject* centre) = 0;
    virtual void PickupFireball() = 0;
    // Runs `fn` after `seconds` of game time on the run's own timers, so it outlives the monster that asked.
    virtual void Later(std::string_view name, float seconds, std::function<void()> fn) = 0;

    // --- Panels, deeds and the run's turns ---
    virtual void UpdateSpeed() = 0;
    virtual void RefreshShop() = 0;
    virtual void CloseShop() = 0;
    virtual void GameOverSetData() = 0;
    virtual void EndGame(float seconds) = 0;
    virtual void CheckPotionArtifact() = 0;
    virtual void SetTechicArtifact() = 0;
    virtual void SetDeathArtifact() = 0;
    virtual bool IsAllArifactMaxLevel() const = 0;
    virtual void GetArtifactForEndless() = 0;
    virtual void ActiveTutorialTipPotion() = 0;
    // Offers a health potion for gems (the potion button pressed with none left).
    virtual void ActiveBuyPotion() = 0;
    virtual void ActiveTutorialStartPanel() = 0;
    // The air-strike tip, pointing at this knocked monster.
    virtual void ActiveTutorialTipAir(const GameObject& monster) = 0;
};

}  // namespace wk
