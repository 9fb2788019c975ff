#include "field/treasure_manager.h"

#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"

namespace wk {

namespace {
constexpr float kNoKeySeconds = 1.f;
}  // namespace

void TreasureManager::Update() {
    Scroll();
    if (HasLeft()) {
        // Only a chest that leaves still closed can count as passed, so this comes before it is
        // pooled.
        if (!bOpened && road->FirstOpenChest()) road->AddPassTreasure();
        DeactiveTreasure();
        return;
    }
    if (!bOpened && transform().localPosition().x < kTipReachX) road->ChestWithinReach();
}

void TreasureManager::OnPress(bool isDown) {
    if (isDown) Touched();
}

bool TreasureManager::OnMessage(std::string_view name) {
    if (name != "OnTouchEnter") return false;
    Touched();
    return true;
}

void TreasureManager::Touched() {
    if (!road->TouchesBlocked()) OpenChest();
}

void TreasureManager::OpenChest() {
    if (road->HeroDead() || bOpened) return;
    if (road->HeroKeys() <= 0) {
        road->PickupMessage({}, Text::Get("NoKey"), 0, kNoKeySeconds);
        return;
    }
    Sound::PlayEffectAt("sfx_se_treasure_chest_01", transform().position());
    bOpened = true;
    if (!openTexture.empty()) View::SetMainTexture(&gameObject(), openTexture);
    road->SpendKey();
    road->DropTreasure(transform().localPosition());
    if (!road->HaveChestArtifact()) road->CheckChestArtifact();
    road->DisableFirstOpenChest();
}

void TreasureManager::DeactiveTreasure() { ReturnToPool(0); }

}  // namespace wk
