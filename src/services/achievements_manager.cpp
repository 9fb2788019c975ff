/*
 * Counts achievement events, hands running totals to SocialManager, and keeps the local record of
 * completed slots as a string with '1' at each completed slot. Awake loads the record and the
 * dragon count; those two are also what is written back to the store, while the other counters are
 * only kept in the object.
 */
#include "services/achievements_manager.h"

#include "data/saved_state_catalogue.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "services/social_manager.h"

namespace wk {

AchievementsManager* AchievementsManager::instance = nullptr;

// Creates the object on first use; `instance` itself is set in Awake.
AchievementsManager& AchievementsManager::Instance() {
    if (instance) return *instance;
    return CurrentScene().CreateObject("AchievementsManager").AddComponent<AchievementsManager>();
}

void AchievementsManager::Awake() {
    instance = this;
    achievementsKey = Achievements::Slots;
    LoadAchievements();
    LoadKillDragon();
}

void AchievementsManager::OnDestroy() {
    // An older object must not clear the pointer once a newer one has taken it over in Awake.
    if (instance == this) instance = nullptr;
}

void AchievementsManager::AddKillDragon() {
    ++countKillDragon;
    SocialManager::Instance().UnlockProgressDragonAchievements(countKillDragon);
    Saved::Set(Saved::kCountKillDragon, countKillDragon);
}

void AchievementsManager::AddDeathBySkill() {
    ++countKillBySkill;
    SocialManager::Instance().UnlockProgressMagicAchievements(countKillBySkill);
}

void AchievementsManager::AddPassTreasure() {
    // Equality rather than >= makes the unlock request go out once, on the pass that reaches the
    // limit.
    if (++countPassTreasure == kGoldStonePasses) SocialManager::Instance().UnlockProgressGoldStoneAchievement();
}

void AchievementsManager::AddTouchAngel() {
    ++countTouchAngel;
    SocialManager::Instance().UnlockProgressAngelAchievements(countTouchAngel);
}

void AchievementsManager::AddPassAngel() {
    if (++countPassAngel == kAngelStonePasses) SocialManager::Instance().UnlockProgressAngelStoneAchievements();
}

void AchievementsManager::AddDangerHeal() {
    ++countDangerHeal;
    SocialManager::Instance().UnlockProgressCandleAchievements(countDangerHeal);
}

int32_t AchievementsManager::FindAchievementsNum(std::string_view name) const {
    // Bounded by both lengths: a stored record of 28 characters would leave the names of slots 28
    // and 29 unfound.
    for (size_t slot = 0; slot < achievements.size() && slot < achievementsKey.size(); ++slot)
        if (achievementsKey[slot] == name) return static_cast<int32_t>(slot);
    return kNoSlot;
}

void AchievementsManager::SetAchievements(int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= achievements.size()) return;
    // Marks in place, so the record never grows here: slot 2 of "0000" gives "0010", and the whole
    // string is saved at once.
    achievements[static_cast<size_t>(slot)] = '1';
    SaveAchievements();
}

void AchievementsManager::SetAchievements(std::string_view name) { SetAchievements(FindAchievementsNum(name)); }

bool AchievementsManager::IsCompletedAchievement(int32_t slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < achievements.size() &&
           achievements[static_cast<size_t>(slot)] == '1';
}

bool AchievementsManager::IsCompletedAchievement(std::string_view name) const {
    const int32_t slot = FindAchievementsNum(name);
    if (slot == kNoSlot) {
        Log::Info("There is no achievements.");
        return false;
    }
    return IsCompletedAchievement(slot);
}

void AchievementsManager::SaveAchievements() const { Saved::Set(Saved::kAchievements, achievements); }

// The current value is passed as the default, so a missing entry leaves the record as it was.
void AchievementsManager::LoadAchievements() { achievements = Saved::Get(Saved::kAchievements, achievements); }

void AchievementsManager::LoadKillDragon() { countKillDragon = Saved::Get(Saved::kCountKillDragon, 0); }

}  // namespace wk
