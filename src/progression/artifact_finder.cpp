// Loading the collection, the worn bonuses, the finds and the secret deeds.
#include "progression/artifact_finder.h"

#include <fmt/format.h>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/achievement_seam.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "play/game_manager.h"
#include "progression/artifact_bonus.h"

namespace wk {

namespace {
// Artifact 20 is the last Endless one. UpgradeArtifact gives its notice after 5.0 s, the others
// after 5.5 s.
constexpr int32_t kLampMagic = ArtifactCollection::kCount;
}  // namespace

std::string ArtifactFinder::ArtifactTexture(int32_t num) {
    if (num < 1 || num > ArtifactCollection::kCount) return {};
    return fmt::format("texture/artifact/{}", num);
}

// The decoration row starts from zero with each load, and the achievements are told about the
// collection just read.
void ArtifactFinder::LoadArtifact() {
    collection.Load();
    countDestoryDeco = 0;
    ReportCollection();
}

void ArtifactFinder::ReportCollection() const {
    Achievement::ArtifactsOwned(collection.GetArtifactCount(ArtifactCollection::kCount));
    Achievement::ArtifactLevelsChanged();
}

void ArtifactFinder::ApplyWorn(ArtifactAbility& ability) const {
    ArtifactBonus::ApplySlots(ability, charArtifact, collection.levels());
}

void ArtifactFinder::LoadCharArtifact(ArtifactAbility& ability) {
    // A slot with no saved value reads as 0, which FillHud treats as an empty slot.
    for (size_t k = 0; k < charArtifact.size(); ++k) charArtifact[k] = Saved::Get(Saved::kCharArtifactSlots[k], 0);
    ApplyWorn(ability);
    FillHud();
}

void ArtifactFinder::GetArtifact() {
    // This check also keeps the loop below finite: with all ten Story artifacts owned, no draw
    // could end it.
    if (collection.GetArtifactCount(ArtifactCollection::kStoryCount) == ArtifactCollection::kStoryCount) {
        Log::Info("Full Normal Artifact!!");
        return;
    }
    int32_t num = 0;
    // Draws again while the pick is already owned, so the find is spread over the artifacts still
    // missing.
    do {
        num = Random::Range(1, ArtifactCollection::kStoryCount + 1);
    } while (collection.GetArtifactState(num) == 1);
    collection.SetArtifact(num);
    Achievement::ArtifactsOwned(collection.GetArtifactCount(ArtifactCollection::kCount));
    FindArtifactMessage();
    GetArtifactEffect(num);
}

void ArtifactFinder::GetArtifactForEndless() {
    int32_t num = Random::Range(ArtifactCollection::kFirstEndless, ArtifactCollection::kCount + 1);
    // A pick already at the top goes to the first Endless artifact that can still grow.
    if (collection.IsArftifactMaxLevel(num)) num = collection.GetArtfactNotMaxNum();
    // GetArtfactNotMaxNum gives 0 when all ten are at level 10; the find then ends before any
    // notice or effect.
    if (num == 0) return;
    FindArtifactMessage();
    // Ownership is saved before the upgrade because UpgradeArtifact ends in ReportCollection,
    // which sends the owned count.
    if (collection.GetArtifactState(num) == 0) collection.SetArtifact(num);
    UpgradeArtifact(num);
    GetArtifactEffect(num);
}

void ArtifactFinder::UpgradeArtifact(int32_t num) {
    if (num >= ArtifactCollection::kFirstEndless && num <= ArtifactCollection::kCount) {
        // Read before the raise, because RaiseLevel caps at 10 and returns 10 in both cases. From
        // 9, 9 + 1 is not above 10 and the upgrade notice follows; from 10, 11 is above it and the
        // "no more" notice follows. A first find returns level 1 and gets neither.
        const bool overTop = collection.Level(num) + 1 > ArtifactCollection::kMaxLevel;
        const int32_t level = collection.RaiseLevel(num);
        if (overTop) {
            Invoke("DisplayArtifactMessageForMaxLevel", kUpgradeNoticeAfter,
                   [this] { DisplayArtifactMessageForMaxLevel(); });
        } else if (level >= 2) {
            Invoke("DisplayArtifactMessageForUpgrade",
                   num == kLampMagic ? kLampUpgradeNoticeAfter : kUpgradeNoticeAfter,
                   [this] { DisplayArtifactMessageForUpgrade(); });
        }
    }
    ReportCollection();
    // A worn artifact's new level counts at once.
    if (game) ApplyWorn(game->artifactAbility);
    if (CharacterManager* hero = CharacterManager::instance) hero->ApplyData();
}

void ArtifactFinder::PayDeed(ArtifactDeed deed) {
    if (collection.HasDeed(deed)) return;
    // The deeds wait for the first Story artifact; until then they stay unpaid and can pay later.
    if (collection.GetArtifactCount(ArtifactCollection::kStoryCount) == 0) return;
    // The flag is saved before the artifact is given, so a deed pays at most once. It counts as
    // done even when all ten Story artifacts are owned and GetArtifact only logs.
    collection.MarkDeed(deed);
    GetArtifact();
}

void ArtifactFinder::CheckChestArtifact() {
    if (game && !HaveChestArtifact() && game->countAppearChest == kChestToPay && game->bFirstOpenChest)
        PayDeed(ArtifactDeed::Chest);
    // Cleared whether or not the deed paid, so a later chest can pay only if the flag has been set
    // again.
    if (game) game->bFirstOpenChest = false;
}

void ArtifactFinder::IncreaseDestroyDeco() {
    ++countDestoryDeco;
    // Equality makes the tenth break in a row the only one that tries to pay. If PayDeed refuses
    // it, the eleventh does not retry; the row must restart from 0.
    if (countDestoryDeco == kDecoRowToPay) PayDeed(ArtifactDeed::Deco);
}

void ArtifactFinder::AwardDragonArtifact() {
    // Counts 0 to 3 pass, which makes four payouts. A kill is counted even when GetArtifact had
    // nothing left to give.
    if (collection.GetDragonArtifactCount() >= ArtifactCollection::kDragonPayouts) return;
    GetArtifact();
    collection.IncreaseDragonArtifact();
}

}  // namespace wk
