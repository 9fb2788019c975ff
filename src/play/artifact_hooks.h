#pragma once
// What the run asks of the artifact collection, which is built above the play layer and plugs itself in here:
// loading it, the bonuses of the worn artifacts, the finds and the secret deeds. A scene without one gets the
// idle collection, which owns nothing and finds nothing.
#include <cstdint>

#include "combat/artifact_ability.h"

namespace wk {

class ArtifactHooks {
public:
    virtual ~ArtifactHooks() = default;
    // The collection of a scene that has none: no deed is done and none ever pays, nothing is found.
    static ArtifactHooks& Idle();

    // Reads the collection, the levels, the dragon count and the deed flags.
    virtual void LoadArtifact() = 0;
    // Writes the bonuses of the three worn artifacts into `ability` and shows them on the HUD.
    virtual void LoadCharArtifact(ArtifactAbility& ability) = 0;
    // A rare Endless drop (and the developer key): finds or levels an Endless artifact.
    virtual void GetArtifactForEndless() = 0;
    // True when the ten Endless artifacts are all at their highest level.
    virtual bool IsAllArifactMaxLevel() const = 0;
    // Flashes the HUD slot of a worn artifact whose bonus just fired.
    virtual void PlayEffectUseArtifact(int32_t number) = 0;

    // --- The secret deeds: each pays one Story artifact, once ---
    virtual bool HaveTechnicArtifact() const = 0;
    virtual bool HaveDeathArtifact() const = 0;
    virtual bool HavePotionArtifact() const = 0;
    virtual bool HaveChestArtifact() const = 0;
    virtual bool HaveDecoArtifact() const = 0;
    virtual void SetTechicArtifact() = 0;
    virtual void SetDeathArtifact() = 0;
    virtual void CheckPotionArtifact() = 0;
    virtual void ClickSecretSpot() = 0;
    // A chest was opened with a key: pays when it is the eleventh to appear and none was opened before.
    virtual void CheckChestArtifact() = 0;
    // A kind-0 decoration broken by a touch: ten in a row pay.
    virtual void IncreaseDestroyDeco() = 0;
    // Any other decoration break that resets the row.
    virtual void InitDestroyDeco() = 0;
    // The Red Dragon is slain: each of the first four kills pays a Story artifact.
    virtual void AwardDragonArtifact() = 0;
};

}  // namespace wk
