#include "field/hit_flash.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace wk {

void HitFlash::Strike(GameObject& target) {
    if (auto* flash = target.GetComponent<HitFlash>()) flash->Begin();
}

void HitFlash::Begin() {
    auto* picture = gameObject().GetComponent<SpriteRenderer>();
    if (!picture) return;
    if (!flashing()) own_ = picture->color;
    picture->color = {own_.r * kTint.r, own_.g * kTint.g, own_.b * kTint.b, own_.a};
    until_ = Time::realtimePrecise() + kSeconds;
}

void HitFlash::End() {
    if (!flashing()) return;
    until_ = 0;
    if (auto* picture = gameObject().GetComponent<SpriteRenderer>()) picture->color = own_;
}

void HitFlash::Update() {
    if (flashing() && Time::realtimePrecise() >= until_) End();
}

void HitFlash::OnDisable() { End(); }

}  // namespace wk
