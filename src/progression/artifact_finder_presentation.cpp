// How a find is shown: the notices, the glow and the big picture, the HUD strip of the worn artifacts and its
// flashes.
#include <fmt/format.h>

#include "field/fx_manager.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "play/game_manager.h"
#include "progression/artifact_finder.h"
#include "progression/ui_picture.h"

namespace wk {

namespace {
constexpr float kFindNoticeSeconds = 3.f;
constexpr float kLevelNoticeSeconds = 2.f;
// The find's rays shine over the road, between the hero and what comes.
constexpr Vector3 kFindRaysAt{0, 100, -5};
constexpr float kFindRaysSeconds = 3.4f;
// HUD strip: the first picture this far right of the caption, the next ones this far apart.
constexpr float kHudGap = 20.f, kHudStep = 80.f;
constexpr std::string_view kArtifactClip = "artifact";
constexpr std::string_view kGlowClip = "glow";

GameObject* Child(GameObject* parent, std::string_view name) {
    Transform* t = parent ? parent->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}
bool InRange(int32_t num) { return num >= 1 && num <= ArtifactCollection::kCount; }
}  // namespace

void ArtifactFinder::FindArtifactMessage() {
    if (game) game->PickupMessage({}, Text::Get("GetArtifact"), 0, kFindNoticeSeconds);
}

void ArtifactFinder::DisplayArtifactMessageForUpgrade() {
    if (game) game->PickupMessage({}, Text::Get("UpgradeArtifactMsg"), 0, kLevelNoticeSeconds);
}

void ArtifactFinder::DisplayArtifactMessageForMaxLevel() {
    if (game) game->PickupMessage({}, Text::Get("NoMoreUpgradeArtifact"), 0, kLevelNoticeSeconds);
}

void ArtifactFinder::GetArtifactEffect(int32_t num) {
    if (!InRange(num)) return;
    // The run goes on under the presentation; only play itself is marked as presenting.
    if (game && game->gameState == GameState::PLAY) game->SetState(GameState::GETARTIFACT);
    UiPicture::Set(Child(objArtifact, "Texture"), ArtifactTexture(num));
    Show(objArtifactEffect, true);
    View::PlayAnimation(objArtifactEffect, kGlowClip);
    Invoke("HideArtifactEffect", kEffectSeconds, [this] { Show(objArtifactEffect, false); });
    Invoke("MoveArtifact", kShowAfter, [this] { MoveArtifact(); });
    Sound::PlayEffect("sfx_se_get_artifact_event_01");
    FxManager::ShowAt("FX_Artifact", kFindRaysAt, kFindRaysSeconds);
}

void ArtifactFinder::MoveArtifact() {
    Show(objArtifact, true);
    View::PlayAnimation(objArtifact, kArtifactClip);
}

void ArtifactFinder::DisableArtifact() {
    if (game) {
        game->Vibrate();
        // A death or a bonfire during the presentation keeps its own state.
        if (game->gameState == GameState::PLAY || game->gameState == GameState::GETARTIFACT)
            game->SetState(GameState::PLAY);
    }
    Show(objArtifact, false);
    Sound::PlayEffect("sfx_se_get_artifact_01");
}

void ArtifactFinder::FillHud() {
    GameObject* label = Child(objHudArtifact, "Label");
    std::array<GameObject*, 3> pictures{Child(objHudArtifact, "1"), Child(objHudArtifact, "2"),
                                        Child(objHudArtifact, "3")};
    for (GameObject* picture : pictures) {
        UiPicture::Set(picture, "");
        Show(picture, false);
    }
    size_t shown = 0;
    objEffectArtifact = {};
    for (size_t slot = 0; slot < charArtifact.size(); ++slot) {
        const int32_t num = charArtifact[slot];
        if (!InRange(num)) continue;
        UiPicture::Set(pictures[shown], ArtifactTexture(num));
        Show(pictures[shown], true);
        // A slot's flash lights the picture that shows its artifact.
        objEffectArtifact[slot] = Child(pictures[shown], "Flash");
        ++shown;
    }
    Show(label, shown > 0);
    auto* caption = label ? label->GetComponent<Label>() : nullptr;
    if (!caption || !pictures[0]) return;
    const Vector3 first = pictures[0]->transform().localPosition();
    const float x = caption->printedWidth() + kHudGap;
    for (size_t k = 0; k < pictures.size(); ++k)
        if (pictures[k]) pictures[k]->transform().SetLocalPosition({x + kHudStep * k, first.y, first.z});
}

void ArtifactFinder::PlayEffectUseArtifact(int32_t number) {
    for (size_t k = 0; k < charArtifact.size(); ++k) {
        if (charArtifact[k] != number || !objEffectArtifact[k]) continue;
        GameObject* flash = objEffectArtifact[k];
        Show(flash, true);
        Invoke(fmt::format("DisableEffectUseArtifact{}", k + 1), kFlashSeconds, [flash] { flash->SetActive(false); });
    }
}

}  // namespace wk
