#pragma once
// The run's side of the artifacts: the collection loaded at scene start, the bonuses of the three worn ones,
// the finds (the dragon kill, the six secret deeds, the rare Endless drop with its levels) and their
// presentation: the notice, the glowing picture in the middle of the screen, and the HUD strip whose slots
// flash when a bonus fires.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "play/artifact_hooks.h"
#include "progression/artifact_collection.h"

namespace wk {

class GameManager;
class GameObject;

class ArtifactFinder final : public ComponentT<ArtifactFinder>, public ArtifactHooks {
public:
    // Seconds of the find's presentation steps.
    static constexpr float kShowAfter = 3.3f;
    static constexpr float kEffectSeconds = 3.4f;
    static constexpr float kUpgradeNoticeAfter = 5.5f;
    static constexpr float kLampUpgradeNoticeAfter = 5.0f;
    static constexpr float kFlashSeconds = 1.f;
    static constexpr int32_t kDecoRowToPay = 10;
    static constexpr int32_t kChestToPay = 11;

    GameManager* game = nullptr;
    ArtifactCollection collection;
    std::array<int32_t, 3> charArtifact{};
    // Per run: the current row of kind-0 decorations broken by touch.
    int32_t countDestoryDeco = 0;

    // Presentation objects, wired by the builder.
    GameObject* objArtifact = nullptr;
    GameObject* objArtifactEffect = nullptr;
    // The flash over the HUD picture of each worn slot (set when the HUD is filled).
    std::array<GameObject*, 3> objEffectArtifact{};
    // The HUD strip "Artifact" with the pictures "1", "2", "3" and the caption "Label".
    GameObject* objHudArtifact = nullptr;

    // The picture path of artifact num ("texture/artifact/num"); empty outside 1…20.
    static std::string ArtifactTexture(int32_t num);

    // --- ArtifactHooks ---
    void LoadArtifact() override;
    // Tells the achievements how many artifacts are owned and that their levels may have changed.
    void ReportCollection() const;
    void LoadCharArtifact(ArtifactAbility& ability) override;
    void GetArtifactForEndless() override;
    bool IsAllArifactMaxLevel() const override { return collection.IsAllArifactMaxLevel(); }
    void PlayEffectUseArtifact(int32_t number) override;
    bool HaveTechnicArtifact() const override { return collection.HasDeed(ArtifactDeed::Technic); }
    bool HaveDeathArtifact() const override { return collection.HasDeed(ArtifactDeed::Death); }
    bool HavePotionArtifact() const override { return collection.HasDeed(ArtifactDeed::Potion); }
    bool HaveChestArtifact() const override { return collection.HasDeed(ArtifactDeed::Chest); }
    bool HaveDecoArtifact() const override { return collection.HasDeed(ArtifactDeed::Deco); }
    bool HaveSkyArtifact() const { return collection.HasDeed(ArtifactDeed::Sky); }
    void SetTechicArtifact() override { PayDeed(ArtifactDeed::Technic); }
    void SetDeathArtifact() override { PayDeed(ArtifactDeed::Death); }
    void CheckPotionArtifact() override { PayDeed(ArtifactDeed::Potion); }
    void ClickSecretSpot() override { PayDeed(ArtifactDeed::Sky); }
    void CheckChestArtifact() override;
    void IncreaseDestroyDeco() override;
    void InitDestroyDeco() override { countDestoryDeco = 0; }
    void AwardDragonArtifact() override;

    // --- Finds ---
    // Finds a random unowned Story artifact; with all ten owned it only logs.
    void GetArtifact();
    // Raises Endless artifact num, re-applies the worn set at once and schedules the level notice.
    void UpgradeArtifact(int32_t num);
    // Pays a deed once, and only once some Story artifact is owned already.
    void PayDeed(ArtifactDeed deed);

    // --- Presentation ---
    void FindArtifactMessage();
    // Puts picture num on the presented artifact, plays the glow and the sound, and shows it 3.3 s later.
    void GetArtifactEffect(int32_t num);
    void MoveArtifact();
    // The presented artifact is gone: back to play (only from play or the presentation), hidden, with a buzz.
    void DisableArtifact();
    void DisplayArtifactMessageForUpgrade();
    void DisplayArtifactMessageForMaxLevel();
    // The HUD strip shows the worn artifacts in slot order, skipping empty slots.
    void FillHud();

private:
    void ApplyWorn(ArtifactAbility& ability) const;
};

}  // namespace wk
