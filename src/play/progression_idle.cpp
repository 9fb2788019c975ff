// The shop and the artifact collection of a scene built without them.
#include "play/artifact_hooks.h"
#include "play/shop_hooks.h"

namespace wk {

namespace {
class IdleShop final : public ShopHooks {
public:
    void RefreshShop() override {}
    void ChangePanelForEndless() override {}
    void ShowNotice(std::string_view, float) override {}
    void ShowHeroTab() override {}
    void ShowItemTabOnBestBuy() override {}
};

class IdleArtifacts final : public ArtifactHooks {
public:
    void LoadArtifact() override {}
    void LoadCharArtifact(ArtifactAbility&) override {}
    void GetArtifactForEndless() override {}
    // Answers true while the Have queries below answer false: the collection counts as complete,
    // yet none of those artifacts is held.
    bool IsAllArifactMaxLevel() const override { return true; }
    void PlayEffectUseArtifact(int32_t) override {}
    bool HaveTechnicArtifact() const override { return false; }
    bool HaveDeathArtifact() const override { return false; }
    bool HavePotionArtifact() const override { return false; }
    bool HaveChestArtifact() const override { return false; }
    bool HaveDecoArtifact() const override { return false; }
    void SetTechicArtifact() override {}
    void SetDeathArtifact() override {}
    void CheckPotionArtifact() override {}
    void ClickSecretSpot() override {}
    void CheckChestArtifact() override {}
    void IncreaseDestroyDeco() override {}
    void InitDestroyDeco() override {}
    void AwardDragonArtifact() override {}
};
}  // namespace

// Hands out one function-local instance, built on first call and shared by later callers. The
// class has no fields, so sharing carries no state between scenes, and the caller must not delete
// it.
ShopHooks& ShopHooks::Idle() {
    static IdleShop shop;
    return shop;
}

ArtifactHooks& ArtifactHooks::Idle() {
    static IdleArtifacts artifacts;
    return artifacts;
}

}  // namespace wk
