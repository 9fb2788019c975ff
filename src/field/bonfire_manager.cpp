#include "field/bonfire_manager.h"

#include "platform/core/game_object.h"

namespace wk {

void BonfireManager::Update() {
    bonfireTexture.Step(gameObject());
    Scroll();
    const float x = transform().localPosition().x;
    // Any frame past the hero triggers, so a long frame cannot step over a narrow window.
    if (x < kTriggerX && !HasLeft() && !isPass) {
        isPass = true;
        road->ActiveBreakTime();
        return;
    }
    if (HasLeft()) {
        isPass = false;
        DeactiveBonfire();
    }
}

}  // namespace wk
