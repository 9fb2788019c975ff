/*
 * Stands in for the run when a fight has no play controller, so combat code can call its host
 * without checking for one. Queries answer with fixed values picked to steer callers down their
 * quiet branches, and commands have empty bodies. The tables and lists handed out by reference are
 * members of one shared object that Idle() builds and keeps. Only the target list can be changed
 * through what it returns.
 */
#include "combat/combat_host.h"

namespace wk {

namespace {
// No run around the fight: nothing is kept, shown or spent, and the road stands.
class IdleHost final : public IdleRoadAnswers<CombatHost> {
public:
    // With no scrolling, MonsterManager::Walking() is false, so monsters hold their pose instead
    // of bobbing in step.
    bool Scrolls() const override { return false; }

    bool IsEndless() const override { return false; }
    bool IsLevelupMode() const override { return false; }
    int SelectedChar() const override { return 1; }
    const ArtifactAbility& GetArtifactAbility() const override { return none_; }
    int32_t SavedKingdoms() const override { return 0; }
    int32_t GetMonsterLevel() const override { return 1; }
    bool IsShopShown() const override { return false; }
    GameObject* MainUI() const override { return nullptr; }
    bool IsScroll() const override { return false; }
    void SetScroll(bool) override {}
    // Nonzero means seen: Knockback() asks for the air tip only when TutorialTipAir() is 0.
    int32_t TutorialStart() const override { return 1; }
    int32_t TutorialTipPotion() const override { return 1; }
    int32_t TutorialTipAir() const override { return 1; }
    // Reporting the deeds as done keeps DeathProcess() and DisplayKillCombo() from trying to award
    // them.
    bool HasTechnicArtifact() const override { return true; }
    bool HasDeathArtifact() const override { return true; }
    bool HasPotionArtifact() const override { return true; }

    const ITEM& FindItem(int32_t) const override { return noItem_; }
    const std::vector<CharacterProperty>& CharacterRows() const override { return rows_; }

    bool SpendGem(int32_t) override { return false; }
    int32_t GetRequiredGemHPPotion() const override { return 0; }
    int32_t GetRequiredGemManaPotion() const override { return 0; }
    void DropGem(int32_t, Vector3) override {}
    void PickupKey(Vector3) override {}
    void PickupPotion(Vector3) override {}
    void PickupManaPotion(Vector3) override {}
    void AddKillMonster() override {}
    void AddDeath() override {}
    void AddGradeCount() override {}
    int32_t GetMaxKill() const override { return 0; }
    void SetMaxKill(int32_t) override {}
    // A count of 0 makes the kill score 0 x 500 x 1 = 0, shows no combo label, and does not beat
    // the maximum of 0.
    int32_t GetMonsterKillCount() override { return 0; }

    void PickupDamage(int32_t, GameObject*, bool) override {}
    void DisplayError(std::string_view, float) override {}
    std::string PickupDialogue() override { return {}; }
    void DisplayHitCombo() override {}
    void ShowKillCombo(int32_t) override {}
    void DisappearKillCount() override {}
    void PlayEffectUseArtifact(int32_t) override {}
    void Shake(float, float) override {}
    void Vibrate() override {}

    // Callers get a mutable reference, so the list is emptied before each handover. Both target
    // queries share it: calling either one also empties a list obtained earlier.
    std::vector<GameObject*>& GetSkillTargetMonster() override { return (targets_.clear(), targets_); }
    std::vector<GameObject*>& GetExplosionTargetMonster(GameObject*) override { return (targets_.clear(), targets_); }
    void PickupFireball() override {}
    // The callback is dropped without running, so nothing may depend on it for cleanup.
    void Later(std::string_view, float, std::function<void()>) override {}

    void UpdateSpeed() override {}
    void RefreshShop() override {}
    void CloseShop() override {}
    void GameOverSetData() override {}
    void EndGame(float) override {}
    void CheckPotionArtifact() override {}
    void SetTechicArtifact() override {}
    void SetDeathArtifact() override {}
    bool IsAllArifactMaxLevel() const override { return true; }
    void GetArtifactForEndless() override {}
    void ActiveTutorialTipPotion() override {}
    void ActiveBuyPotion() override {}
    void ActiveTutorialStartPanel() override {}
    void ActiveTutorialTipAir(const GameObject&) override {}

private:
    ArtifactAbility none_{};
    ITEM noItem_{};
    std::vector<CharacterProperty> rows_;
    std::vector<GameObject*> targets_;
};
}  // namespace

CombatHost& CombatHost::Idle() {
    // Built on the first call and kept until the program exits, so the references it gives out
    // stay valid between fights.
    static IdleHost host;
    return host;
}

}  // namespace wk
