#include "field/deco_manager.h"

#include "field/fx_manager.h"
#include "field/fx_templates.h"
#include "field/sound_seam.h"
#include "platform/core/game_object.h"

namespace wk {

void DecoManager::Update() {
    Scroll();
    if (transform().localPosition().x < kTipReachX) road->DecoWithinReach();
    if (HasLeft()) DeactiveDeco();
}

void DecoManager::OnDisable() {
    decoState = DecoState::READY;
    broken_ = false;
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
    broken_ = true;
    road->DecoBroken(decoType, type == kByTouch);
    Sound::PlayEffect("sfx_se_pot_break_01");
    FxManager::Show(DecoBreakEffect(decoType), gameObject(), kBreakEffectSeconds);
    DeactiveDeco();
}

void DecoManager::DeactiveDeco() { ReturnToPool(0); }

}  // namespace wk
