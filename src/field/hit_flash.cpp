#include "field/hit_flash.h"

#include <algorithm>

#include "field/comfort.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace wk {

void HitFlash::Strike(GameObject& target) {
    if (Comfort::Calm()) return;
    if (auto* flash = target.GetComponent<HitFlash>()) flash->Begin();
}

void HitFlash::Begin() {
    until_ = Time::realtimePrecise() + kSeconds;
    Light(1.f);
}

void HitFlash::End() {
    // An unlit object's picture is left untouched when it is disabled.
    if (!flashing()) return;
    until_ = 0;
    Light(0.f);
}

void HitFlash::Light(float share) {
    if (auto* picture = gameObject().GetComponent<SpriteRenderer>()) picture->flash = share;
}

void HitFlash::Update() {
    if (!flashing()) return;
    // With 0.035 s left of 0.14 the share is 2 * 0.035 / 0.14 = 0.5.
    const double left = until_ - Time::realtimePrecise();
    if (left <= 0) {
        End();
        return;
    }
    // Full white for the first half, then it fades back into the picture.
    Light(static_cast<float>(std::min(1.0, 2 * left / kSeconds)));
}

void HitFlash::OnDisable() { End(); }

}  // namespace wk
