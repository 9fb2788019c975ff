#include "field/deco_manager.h"

#include <fmt/format.h>

#include "field/fx_templates.h"
#include "field/sound_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace wk {

namespace {
constexpr std::string_view kHeroTag = "Character";
constexpr float kComboRise = 50.f, kComboSeconds = 1.f;
constexpr float kEffectSeconds = 1.01f;
constexpr int32_t kChainScore = 100;
constexpr double kGoldShare = 0.1;
}  // namespace

void DecoManager::Update() {
    Scroll();
    if (!broken_ && transform().localPosition().x < kTipReachX) road->DecoWithinReach();
    if (HasLeft()) {
        DeactiveDeco();
        return;
    }
}

void DecoManager::OnDisable() {
    decoState = DecoState::READY;
    broken_ = false;
}

void DecoManager::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == kHeroTag) DropCoin(kByOther);
}

void DecoManager::OnPress(bool isDown) {
    if (isDown) BreakByTouch();
}

bool DecoManager::OnMessage(std::string_view name) {
    if (name != "OnTouchEnter") return false;
    BreakByTouch();
    return true;
}

void DecoManager::BreakByTouch() {
    if (road->TouchesBlocked() || bEnter) return;
    bEnter = true;
    DropCoin(kByTouch);
}

void DecoManager::DropCoin(int type) {
    if (broken_ || road->HeroDead()) return;
    // Set before any payout, because the object stays on the road until its return completes and
    // could be hit again meanwhile.
    broken_ = true;
    const int32_t n = road->GetDecoDropRate();
    DisplayCombo(n);
    PlayDestroyEffect(type);
    // The added one gives a base of 1 even when the share cuts to zero. With 55 drop money, 5.5 is
    // cut to 5 and m is 6; the draw gives 6 to 12, so a chain of 3 pays 18 to 36 gold and 300
    // score.
    const int32_t m = static_cast<int32_t>(road->LevelDropMoney() * kGoldShare) + 1;
    const Vector3 at = transform().localPosition();
    road->DropCoin(n * Random::Range(m, 2 * m + 1), at);
    DeactiveDeco();
    road->AddScore(n * kChainScore, at);
}

void DecoManager::DisplayCombo(int32_t n) {
    if (n < 2) return;
    const Vector3 at = transform().localPosition();
    road->PickupMessage({at.x, at.y + kComboRise, at.z}, fmt::format("{}X", n), 1, kComboSeconds);
}

void DecoManager::PlayDestroyEffect(int type) {
    Sound::PlayEffectAt("sfx_se_pot_break_01", transform().position());
    // The shards fly at a new angle each time; a kind without its effect shows none.
    road->PlayEffect(DecoBreakEffect(decoType), gameObject(), kEffectSeconds, Random::Range(0.f, 360.f));
    // The decoration deed counts lanterns broken by hand in a row.
    road->DecoBroken(decoType, type == kByTouch);
}

void DecoManager::DeactiveDeco() { ReturnToPool(0); }

}  // namespace wk
